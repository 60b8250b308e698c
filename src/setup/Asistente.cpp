/*
 * Draws and drives a setup wizard in a frameless 600 by 400 window: it unpacks a payload, shows
 * welcome, licence and folder pages, installs, and ends on a finish button. The main window's
 * first paint builds the fixed parts and queues the extraction; from then on BotonPulsado receives
 * buttons, shortcuts and keys, deletes one page and creates the next. The page and button pointers
 * are themselves the wizard's state, so the code relies on them reading as null once their widget
 * is deleted. Extraction and installation run on the interface thread, which is why progress is
 * painted with repaint().
 */
#include "setup/Asistente.h"

#include "controls/CArbolCarpetas.h"
#include "controls/CBotonEstados.h"
#include "platform/CDC.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "setup/Carga.h"
#include "setup/Instalacion.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

namespace korvo::setup {

namespace {

QFont Fuente(int alto, int peso = 400, bool italica = false)
{
    CFont f("Arial", alto, peso);
    f.italic = italica;
    return ToQFont(f);
}

// Runs `f` from the event loop, once the current handler has returned. `o` is the timer's context,
// so the call is dropped if `o` is destroyed first. Handlers use it when the action may destroy
// the widget they are running in.
void Post(QObject* o, std::function<void()> f)
{
    QTimer::singleShot(0, o, std::move(f));
}

// A folder as the user means it: a leading "~" stands for the home folder.
QString Expandir(const QString& carpeta)
{
    // Only "~" and "~/..." are expanded: with /home/u as home, "~/korvo" becomes /home/u/korvo,
    // because mid(1) keeps the slash. Anything else, "~otro/x" included, comes back unchanged.
    if (carpeta == QLatin1String("~")) return QDir::homePath();
    if (carpeta.startsWith(QLatin1String("~/"))) return QDir::homePath() + carpeta.mid(1);
    return carpeta;
}

// Runs a helper program and waits for it, discarding what it prints.
void Callado(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(programa, args);
    // Waits ten seconds at most. The result is ignored, so a helper that fails does not fail the
    // installation, and one still running is killed when `p` goes out of scope.
    p.waitForFinished(10000);
}

QString UltimoDe(const QString& carpeta)
{
    // Trailing separators go first, so "/opt/korvo/" gives "korvo" and not an empty name. The size
    // check leaves a lone "/" in place, which then yields an empty string.
    QString c = carpeta;
    while (c.size() > 1 && (c.endsWith('/') || c.endsWith('\\'))) c.chop(1);
    const int i = std::max(c.lastIndexOf('/'), c.lastIndexOf('\\'));
    return i < 0 ? c : c.mid(i + 1);
}

} // namespace

CBitmap BitmapInstalador(int id, int escala)
{
    // A picture with words on it (a button strip) is drawn once per language, as
    // <n>_<code>; the plain <n> is the Spanish one and stands in for any language without its own.
    const auto cargar = [escala](CBitmap& b, const QString& nombre) {
        if (escala <= 1) return b.LoadFile(QStringLiteral(":/setup/bitmaps/%1.bmp").arg(nombre));
        if (!b.LoadFile(QStringLiteral(":/setup/bitmaps/%1@%2x.png").arg(nombre).arg(escala))) return false;
        b.SetScale(escala);
        return true;
    };
    CBitmap b;
    const QString idioma = korvo::CurrentLanguage();
    if (idioma != QLatin1String("es") && cargar(b, QStringLiteral("%1_%2").arg(id).arg(idioma))) return b;
    cargar(b, QString::number(id));
    return b;
}

// Draws a piece of a picture, with all coordinates given in pixels of the plain one. On a dense
// screen the fine picture is used instead and only the source rectangle is multiplied: at scale 2,
// a piece at sx 40 and 40 wide is read from 80, 80 wide, and still fills 40 units on screen.
void DibujarTrozo(QPainter& p, int x, int y, const CBitmap& uno, const CBitmap& fina, int sx, int sy, int w, int h)
{
    const double ratio = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1.0;
    if (ratio > 1.0 && fina.StandsInFor(uno)) {
        const int k = int(fina.Scale());
        // The smoothing hint is confined between save and restore, so that it does not stay on in
        // the caller's painter.
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(x, y, w, h), fina.Image(), QRect(sx * k, sy * k, w * k, h * k));
        p.restore();
    } else {
        p.drawImage(x, y, uno.Image(), sx, sy, w, h);
    }
}

QCursor CursorInstalador()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla != nullptr && pantalla->devicePixelRatio() > 1.0) {
        QPixmap fino(QStringLiteral(":/setup/cursors/131@2x.png"));
        if (!fino.isNull()) {
            // Marks the picture as two pixels per unit, so it shows at half its pixel size. The
            // hot spot is the top left corner in both versions.
            fino.setDevicePixelRatio(2);
            return QCursor(fino, 0, 0);
        }
    }
    const QPixmap p(QStringLiteral(":/setup/cursors/131.png"));
    return p.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(p, 0, 0);
}

QIcon IconoInstalador()
{
    QIcon icon;
    // One icon holding several files; QIcon picks the one that suits the size asked for.
    for (const char* n : {"128.png", "128-16.png", "128-32.png", "128-48.png", "128-64.png"})
        icon.addFile(QStringLiteral(":/setup/icons/") + QLatin1String(n));
    return icon;
}

// Makes a button with its plain and fine strips loaded. `id` names the action and `strip` the
// picture, and they are independent: kIdCerrar uses strip 139. A button wired to BotonPulsado
// needs an id that its switch knows.
CBotonEstados* CrearBoton(QWidget* parent, int x, int y, int id, int strip)
{
    auto* b = new CBotonEstados(parent);
    b->Create(x, y, parent, id, BitmapInstalador(strip));
    b->SetFineStrip(BitmapInstalador(strip, 2));
    b->setCursor(CursorInstalador());
    return b;
}

// ---------------------------------------------------------------- title bar

CBarraTitulo::CBarraTitulo(QWidget* ventana, int width) : QWidget(ventana)
{
    setGeometry(0, 0, width, 20);
    setCursor(CursorInstalador());
    // The bar is created during the window's first paint. A child added to a window that is
    // already visible stays hidden until it is shown, so it shows itself; other widgets here do
    // the same.
    show();
}

void CBarraTitulo::paintEvent(QPaintEvent*)
{
    if (primera_) {
        // Cleared before anything is created, so that another paint cannot build the two buttons
        // twice.
        primera_ = false;
        piel_ = BitmapInstalador(132);
        pielFina_ = BitmapInstalador(132, 2);
        auto* cerrar = CrearBoton(this, width() - 15, 5, kIdCerrar, 139);
        auto* minimizar = CrearBoton(this, width() - 30, 5, kIdMinimizar, 130);
        cerrar->setToolTip(QCoreApplication::translate("Asistente", "Cerrar"));
        minimizar->setToolTip(QCoreApplication::translate("Asistente", "Minimizar"));
        connect(cerrar, &CBotonEstados::Pulsado, this, [this] {
            // Leaves without the question that kIdCancelar asks. The signal is posted to the
            // window, so this button's own handler has ended before anyone reacts to Salir.
            if (auto* v = qobject_cast<CVentanaInstalador*>(window())) Post(v, [v] { emit v->Salir(); });
        });
        connect(minimizar, &CBotonEstados::Pulsado, this, [this] { window()->showMinimized(); });
    }
    const double ratio = devicePixelRatioF();
    // The buffer has the screen's real pixels but is drawn in logical units: a 600 by 20 bar at
    // ratio 2 uses a 1200 by 40 image. Painting it in one go at the end avoids showing the tiles
    // one by one.
    QImage buffer(size() * ratio, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(Qt::white);
    QPainter p(&buffer);
    if (!piel_.IsNull()) {
        // The skin has three pieces 40 wide: left end at 0, middle at 40, right end at 80. The
        // middle is tiled first and the ends are drawn over it, so this order matters. For a width
        // of 600, x runs from 0 to 560.
        for (int x = 0; x < width() - 20; x += 40) DibujarTrozo(p, x, 0, piel_, pielFina_, 40, 0, 40, 20);
        DibujarTrozo(p, 0, 0, piel_, pielFina_, 0, 0, 40, 20);
        DibujarTrozo(p, width() - 40, 0, piel_, pielFina_, 80, 0, 40, 20);
    }
    if (!texto_.isEmpty()) {
        p.setFont(Fuente(14, 800));
        p.setPen(QColor(kAcento));
        p.drawText(QRect(40, 3, width() - 80, 17), Qt::AlignLeft | Qt::AlignTop, texto_);
    }
    p.end();
    QPainter(this).drawImage(0, 0, buffer);
}

void CBarraTitulo::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    arrastrando_ = true;
    // Global positions are used because the window moves under the pointer, which would shift
    // local ones.
    ultimo_ = e->globalPosition().toPoint();
    // Keeps the moves coming to the bar even when a fast drag takes the pointer outside it. The
    // release handler must undo the grab.
    grabMouse();
}

void CBarraTitulo::mouseMoveEvent(QMouseEvent* e)
{
    if (!arrastrando_) return;
    const QPoint ahora = e->globalPosition().toPoint();
    // Moves by the difference since the last event, so `ultimo_` has to be updated every time;
    // left at its first value, the whole distance would be added again on each move.
    window()->move(window()->pos() + (ahora - ultimo_));
    ultimo_ = ahora;
}

void CBarraTitulo::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !arrastrando_) return;
    arrastrando_ = false;
    releaseMouse();
}

// ---------------------------------------------------------------- frame panel

CPanelMarco::CPanelMarco(QWidget* parent, const QRect& r) : QWidget(parent)
{
    // 54 by 42 is the extent the frame pieces are cut from (49 + 5 across, 38 + 4 down), so a
    // smaller rectangle is enlarged to keep opposite corners from overlapping.
    setGeometry(QRect(r.topLeft(), QSize(std::max(54, r.width()), std::max(42, r.height()))));
    marco_ = BitmapInstalador(138);
    marcoFino_ = BitmapInstalador(138, 2);
    // The panel is only decoration; disabled, it neither reacts to clicks nor takes the focus.
    setEnabled(false);
    show();
}

void CPanelMarco::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kGrisFondo));
    if (marco_.IsNull()) return;
    const CBitmap& m = marco_;
    const CBitmap& f = marcoFino_;
    const int w = width(), h = height();
    // Sides first, then top and bottom, then corners, because the tiled edges run through the
    // corner areas and have to be covered. The last tile may pass the end: at a height of 380 it
    // starts at 350 and reaches 385, and the widget's bounds cut it.
    for (int y = 0; y < h; y += 35) {
        DibujarTrozo(p, 0, y, m, f, 0, 4, 5, 35);
        DibujarTrozo(p, w - 5, y, m, f, 49, 4, 5, 35);
    }
    for (int x = 0; x < w; x += 44) {
        DibujarTrozo(p, x, 0, m, f, 5, 0, 44, 4);
        DibujarTrozo(p, x, h - 4, m, f, 5, 38, 44, 4);
    }
    DibujarTrozo(p, 0, 0, m, f, 0, 0, 5, 4);
    DibujarTrozo(p, w - 5, 0, m, f, 49, 0, 5, 4);
    DibujarTrozo(p, 0, h - 4, m, f, 0, 38, 5, 4);
    DibujarTrozo(p, w - 5, h - 4, m, f, 49, 38, 5, 4);
}

// ---------------------------------------------------------------- processing panel

CPanelProceso::CPanelProceso(QWidget* parent, const QRect& r) : QWidget(parent)
{
    setGeometry(r);
    setCursor(CursorInstalador());
    show();
}

void CPanelProceso::SetTexto(const QString& t)
{
    texto_ = t;
    // repaint() and not update(): the text arrives from inside ExtraerCarga, while the event loop
    // is not running to deliver a queued paint.
    repaint();
}

void CPanelProceso::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kGrisFondo));
    if (texto_.isEmpty()) return;
    p.setFont(Fuente(16));
    p.setPen(QColor(kAcento));
    p.drawText(QRect(0, height() / 2, width(), height() / 2), Qt::AlignHCenter | Qt::AlignTop, texto_);
}

// ---------------------------------------------------------------- header strip

CEncabezado::CEncabezado(QWidget* parent, const QRect& r, const QString& rutaImagen, const QString& producto,
                         CImagen& imagen)
    : QWidget(parent), rutaImagen_(rutaImagen), producto_(producto), imagen_(imagen)
{
    setGeometry(r);
    setCursor(CursorInstalador());
    show();
}

QString CEncabezado::Titulo() const
{
    return QCoreApplication::translate("Asistente", "Programa de instalación de %1").arg(producto_);
}

void CEncabezado::paintEvent(QPaintEvent*)
{
    if (cargar_) {
        // The image is read once, at the first paint, so the extracted file has to exist until
        // then.
        cargar_ = false;
        imagen_.Cargar(rutaImagen_);
    }
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawLine(0, height() - 2, width() - 1, height() - 2);
    imagen_.Dibujar(p, 2, 2, 68, 68, CImagen::Ajustar | CImagen::Centrar);
    p.setFont(Fuente(20, 800, true));
    p.drawText(QRect(70, 10, width() - 140, height() - 12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               Titulo());
}

// ---------------------------------------------------------------- pages

CPagina::CPagina(QWidget* parent, const QRect& r) : QWidget(parent)
{
    setGeometry(r);
    setCursor(CursorInstalador());
}

// Every page calls this first: besides the background it sets the font and the pen that the later
// text relies on.
void CPagina::PintarFondo(QPainter& p)
{
    p.fillRect(rect(), QColor(kGrisFondo));
    p.setFont(Fuente(14));
    p.setPen(Qt::black);
}

void CPagina::Parrafo(QPainter& p, int top, const QString& text)
{
    p.drawText(QRect(20, top, width() - 40, height() - top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

// An etched rule on the page's last two rows, black above white. It leaves the pen black.
void CPagina::LineaDoble(QPainter& p)
{
    p.setPen(Qt::white);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.setPen(Qt::black);
    p.drawLine(0, height() - 2, width() - 1, height() - 2);
}

CPaginaBienvenida::CPaginaBienvenida(QWidget* parent, const QRect& r, const QString& producto,
                                     const QString& descripcion)
    : CPagina(parent, r), producto_(producto), descripcion_(descripcion)
{
    show();
}

void CPaginaBienvenida::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PintarFondo(p);
    Parrafo(p, 14, descripcion_);
    // The position is fixed at 180, which leaves the description 166 pixels above this paragraph.
    Parrafo(p, 180, QCoreApplication::translate("Asistente", "Este programa de instalación lo guiará a través de los pasos requeridos "
                                   "para instalar %1 en su computadora").arg(producto_));
    // This form of drawText takes the baseline, so adding the ascent makes 230 the top of the
    // line.
    p.drawText(20, 230 + p.fontMetrics().ascent(), QCoreApplication::translate("Asistente", "Presione 'Siguiente' para continuar"));
    LineaDoble(p);
}

CPaginaLicencia::CPaginaLicencia(QWidget* parent, const QRect& r, const QString& licencia) : CPagina(parent, r)
{
    texto_ = new QPlainTextEdit(this);
    texto_->setObjectName(QStringLiteral("licencia"));
    texto_->setGeometry(QRect(20, 30, width() - 40, height() - 60));
    texto_->setReadOnly(true);
    texto_->setFont(Fuente(14));
    texto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Set as plain text, so anything in the licence that looks like markup is shown literally.
    texto_->setPlainText(licencia);
    texto_->setAccessibleName(QCoreApplication::translate("Asistente", "Acuerdo de licencia"));
    show();
}

void CPaginaLicencia::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PintarFondo(p);
    p.drawText(QRect(0, 8, width(), 20), Qt::AlignHCenter | Qt::AlignTop,
               QCoreApplication::translate("Asistente", "ACUERDO DE LICENCIA DE SOFTWARE"));
    p.drawText(20, 230 + p.fontMetrics().ascent(),
               QCoreApplication::translate("Asistente", "Si esta de acuerdo presione 'Siguiente' para continuar"));
    LineaDoble(p);
}

CPaginaCarpeta::CPaginaCarpeta(QWidget* parent, const QRect& r, const QString& carpeta, const QString& producto)
    : CPagina(parent, r), carpeta_(carpeta), producto_(producto), ultimo_(UltimoDe(carpeta))
{
    explorar_ = CrearBoton(this, 410, 80, kIdExplorar, 136);
    explorar_->setToolTip(QCoreApplication::translate("Asistente", "Explorar (Alt+E)"));
    connect(explorar_, &CBotonEstados::Pulsado, this, [this] { Explorar(); });
    // The shortcut belongs to the page and disappears with it, so Alt+E does nothing on the other
    // pages.
    auto* atajo = new QShortcut(QKeySequence(QStringLiteral("Alt+E")), this);
    connect(atajo, &QShortcut::activated, this, [this] { Explorar(); });
    show();
}

void CPaginaCarpeta::Explorar()
{
    // `ultimo_` stays the last name of the folder the page started with, even after another has
    // been chosen. The dialog's answer is stored as typed; BotonPulsado checks it when the user
    // moves on.
    CDialogoRuta dlg(this, carpeta_, ultimo_);
    if (dlg.exec() == QDialog::Accepted) {
        carpeta_ = dlg.Ruta();
        update();
    }
}

void CPaginaCarpeta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PintarFondo(p);
    Parrafo(p, 14, QCoreApplication::translate("Asistente", "El programa de instalación instalará %1 en la siguiente carpeta").arg(producto_));
    Parrafo(p, 40, QCoreApplication::translate("Asistente", "Para instalar en esta carpeta presione 'Siguiente'. Para instalar en una "
                                  "carpeta diferente presione 'Explorar'"));
    const int asc = p.fontMetrics().ascent();
    p.drawText(50, 85 + asc, QCoreApplication::translate("Asistente", "Carpeta"));
    p.fillRect(QRect(100, 80, 300, 25), Qt::white);
    p.setPen(Qt::black);
    p.drawLine(100, 80, 399, 80);
    p.drawLine(100, 80, 100, 104);
    p.setPen(Qt::white);
    p.drawLine(100, 104, 399, 104);
    p.drawLine(399, 80, 399, 104);
    p.setPen(Qt::black);
    // Only the text on screen is shortened, in the middle, to fit inside the 300 pixel box;
    // `carpeta_` keeps the whole path.
    const QString mostrada = p.fontMetrics().elidedText(carpeta_, Qt::ElideMiddle, 285);
    p.drawText(110, 85 + asc, mostrada);
    LineaDoble(p);
}

// ---------------------------------------------------------------- folder dialog

CDialogoRuta::CDialogoRuta(QWidget* parent, const QString& ruta, const QString& ultimo)
    : QDialog(parent), ruta_(ruta), ultimo_(ultimo)
{
    setWindowTitle(QCoreApplication::translate("Asistente", "Ruta de instalación"));
    auto* caja = new QVBoxLayout(this);
    auto* etiqueta = new QLabel(QCoreApplication::translate("Asistente", "&Carpeta:"), this);
    edit_ = new QLineEdit(ruta, this);
    edit_->setObjectName(QStringLiteral("ruta"));
    etiqueta->setBuddy(edit_);
    arbol_ = new CArbolCarpetas(this);
    arbol_->setObjectName(QStringLiteral("arbol"));
    arbol_->setMinimumSize(300, 260);
    caja->addWidget(etiqueta);
    caja->addWidget(edit_);
    caja->addWidget(arbol_, 1);
    auto* botones = new QHBoxLayout;
    auto* ok = new CBotonEstados(this);
    ok->Create(0, 0, this, kIdSiguiente, BitmapInstalador(137));
    ok->SetFineStrip(BitmapInstalador(137, 2));
    auto* cancelar = new CBotonEstados(this);
    cancelar->Create(0, 0, this, kIdCancelar, BitmapInstalador(134));
    cancelar->SetFineStrip(BitmapInstalador(134, 2));
    ok->setToolTip(QCoreApplication::translate("Asistente", "Aceptar (Intro)"));
    cancelar->setToolTip(QCoreApplication::translate("Asistente", "Cancelar (Esc)"));
    botones->addWidget(ok);
    botones->addStretch(1);
    botones->addWidget(cancelar);
    caja->addLayout(botones);
    // These buttons carry the wizard's ids but go to the dialog's own methods, so pressing them
    // never reaches BotonPulsado.
    connect(ok, &CBotonEstados::Pulsado, this, [this] { Aceptar(); });
    connect(cancelar, &CBotonEstados::Pulsado, this, [this] { reject(); });
    connect(edit_, &QLineEdit::returnPressed, this, [this] { Aceptar(); });
    setTabOrder(edit_, arbol_);
    setTabOrder(arbol_, ok);
    setTabOrder(ok, cancelar);

    arbol_->Iniciar(true);
    QString padre = ruta;
    const int i = std::max(padre.lastIndexOf('/'), padre.lastIndexOf('\\'));
    // Selects the parent of the given path in the tree: "/opt/korvo" gives "/opt", "/korvo" gives
    // "/", and a bare "korvo" gives an empty string, which selects nothing.
    padre = i <= 0 ? (i == 0 ? QStringLiteral("/") : QString()) : padre.left(i);
    if (!padre.isEmpty()) arbol_->SeleccionarRuta(padre);
    // Connected only after the initial selection; earlier, SeleccionarRuta could replace the path
    // the dialog was opened with.
    connect(arbol_, &QTreeWidget::currentItemChanged, edit_, [this](QTreeWidgetItem* item) {
        QString p = arbol_->RutaSeleccionable(item);
        // Picking a folder proposes the program's own folder inside it: "/opt/" and "korvo" give
        // "/opt/korvo". No separator is added here, so the tree's path must already end in one. An
        // item with no selectable path empties the field.
        if (!p.isEmpty()) p += ultimo_;
        ruta_ = p;
        edit_->setText(p);
    });
    edit_->setFocus();
}

void CDialogoRuta::Aceptar()
{
    // The text field decides, not the tree, so a typed path wins over the selection. An empty or
    // relative one is accepted here and refused later, on leaving the folder page.
    ruta_ = edit_->text().trimmed();
    accept();
}

void CDialogoRuta::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(kGrisFondo));
}

// ---------------------------------------------------------------- progress

CBarraProgreso::CBarraProgreso(QWidget* parent, const QRect& r, int minimo, int maximo, int paso)
    : QWidget(parent), minimo_(minimo), maximo_(maximo), paso_(paso), posicion_(minimo)
{
    setGeometry(r);
    setAccessibleName(QCoreApplication::translate("Asistente", "Progreso de la instalación"));
    show();
}

void CBarraProgreso::Paso()
{
    posicion_ += paso_;
    // Painted at once, since the steps come while InstalarContenedor is still running. The
    // position may pass the maximum; painting clamps it.
    repaint();
}

void CBarraProgreso::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(Qt::white);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    const int rango = maximo_ - minimo_;
    // A range of zero would divide by zero below, so the bar is left empty.
    if (rango == 0) return;
    const QRect dentro = rect().adjusted(1, 1, -1, -1);
    // The clamp keeps the fill inside the bar and the 64-bit product avoids overflow. With 508
    // pixels inside, a range of 40 and a position of 10, the fill is 127 pixels.
    const int lleno = int(qint64(dentro.width()) * std::clamp(posicion_ - minimo_, 0, rango) / rango);
    p.fillRect(QRect(dentro.left(), dentro.top(), lleno, dentro.height()), QColor(kAcento));
}

CPaginaInstalacion::CPaginaInstalacion(QWidget* parent, const QRect& r, const QString& contenedor,
                                       const QString& carpeta, const QString& producto)
    : CPagina(parent, r), contenedor_(contenedor), carpeta_(carpeta), producto_(producto),
      estado_(QCoreApplication::translate("Asistente", "Instalando componentes....."))
{
    show();
}

void CPaginaInstalacion::paintEvent(QPaintEvent*)
{
    if (primera_) {
        primera_ = false;
        barra_ = new CBarraProgreso(this, QRect(40, 120, width() - 80, 20), 0, 100, 1);
        // The installation is started from the first paint, through a timer, so the page is
        // already on screen when the long blocking call begins. With any parent other than the
        // wizard window nothing would start.
        if (auto* v = qobject_cast<CVentanaInstalador*>(parentWidget()))
            QTimer::singleShot(0, v, [v] { v->BotonPulsado(0); });
    }
    QPainter p(this);
    PintarFondo(p);
    p.drawText(QRect(20, 80, width() - 40, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, estado_);
    LineaDoble(p);
}

// Installs synchronously and returns whether it worked. The progress callbacks use `barra_`, which
// the first paint creates, so it must not be called before that.
bool CPaginaInstalacion::Instalar(CGrupoProgramas* grupo)
{
    CWaitCursor espera;
    AvisosInstalacion avisos;
    avisos.total = [this](int n) { barra_->SetMaximo(n); };
    avisos.paso = [this] { barra_->Paso(); };
    const auto r = InstalarContenedor(contenedor_.toStdString(), carpeta_.toStdString(), avisos,
                                      producto_.toStdString() + SufijoEjecutable());
    // A failure ends here, before `grupo` is touched, so no menu entries are made for a program
    // that was not installed.
    if (!r.ok) {
        estado_ = QCoreApplication::translate("Asistente", "La instalación no se ha completado.");
        repaint();
        const QString texto = r.magiaErronea ? QCoreApplication::translate("Asistente", "El paquete de instalación está dañado.")
                                             : QString::fromStdString(r.error);
        MessageBox(texto, QStringLiteral("Setup"), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    if (grupo) {
        QString prefijo = carpeta_;
        // Crear gets the folder with its closing slash: "/opt/korvo" is passed as "/opt/korvo/".
        if (!prefijo.endsWith('/')) prefijo += '/';
        grupo->Crear(producto_.toStdString(), prefijo.toStdString());
        // Only a desktop group has a data folder whose caches need refreshing. A missing tool is
        // skipped silently, and each one found may hold the interface for up to ten seconds.
        if (auto* escritorio = dynamic_cast<CGrupoEscritorio*>(grupo)) {
            // Refresh the user's file-type and menu caches where the tools exist.
            const QString datos = QString::fromStdString(escritorio->Datos());
            const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
            if (!mime.isEmpty()) Callado(mime, {datos + QStringLiteral("/mime")});
            const QString menus = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
            if (!menus.isEmpty()) Callado(menus, {datos + QStringLiteral("/applications")});
        }
    }
    estado_ = QCoreApplication::translate("Asistente", "Instalación terminada. Presione 'Finalizar' para salir");
    repaint();
    return true;
}

// ---------------------------------------------------------------- main window

CVentanaInstalador::CVentanaInstalador(const QString& programa, const QString& carpetaTemporal,
                                       CGrupoProgramas* grupo)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), programa_(programa), temporal_(carpetaTemporal),
      grupo_(grupo)
{
    setWindowTitle(QStringLiteral("Setup"));
    setWindowIcon(IconoInstalador());
    setFixedSize(600, 400);
    setCursor(CursorInstalador());
    if (QScreen* s = QGuiApplication::primaryScreen()) move(Centrada(s->size()).topLeft());
    // The shortcuts live as long as the window, but each one acts only while its button exists, so
    // Alt+F does nothing before the installation has finished.
    auto* atajoS = new QShortcut(QKeySequence(QStringLiteral("Alt+S")), this);
    connect(atajoS, &QShortcut::activated, this, [this] { if (siguiente_) BotonPulsado(kIdSiguiente); });
    auto* atajoC = new QShortcut(QKeySequence(QStringLiteral("Alt+C")), this);
    connect(atajoC, &QShortcut::activated, this, [this] { if (cancelar_) BotonPulsado(kIdCancelar); });
    auto* atajoF = new QShortcut(QKeySequence(QStringLiteral("Alt+F")), this);
    connect(atajoF, &QShortcut::activated, this, [this] { if (finalizar_) BotonPulsado(kIdFinalizar); });
}

CVentanaInstalador::~CVentanaInstalador()
{
    if (!rutaContenedor_.isEmpty()) QFile::remove(rutaContenedor_);
    if (!rutaImagen_.isEmpty()) QFile::remove(rutaImagen_);
    // The whole temporary folder is deleted with its contents, so the caller must pass one that
    // holds nothing else. The error code form keeps a failed removal from throwing out of the
    // destructor.
    if (!temporal_.isEmpty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporal_.toStdString(), ec);
    }
}

QRect CVentanaInstalador::Centrada(const QSize& pantalla)
{
    // On a 1920 by 1080 screen the top left corner is 660, 340.
    return QRect((pantalla.width() - 600) / 2, (pantalla.height() - 400) / 2, 600, 400);
}

// At most one of these exists at a time, because each page is deleted before the next is made. The
// result is null before the first paint.
QWidget* CVentanaInstalador::PaginaActual() const
{
    if (bienvenida_) return bienvenida_;
    if (licenciaPag_) return licenciaPag_;
    if (carpetaPag_) return carpetaPag_;
    if (instalacion_) return instalacion_;
    return proceso_;
}

CBotonEstados* CVentanaInstalador::Boton(int id) const
{
    switch (id) {
    case kIdSiguiente: return siguiente_;
    case kIdCancelar: return cancelar_;
    case kIdFinalizar: return finalizar_;
    default: return nullptr;
    }
}

void CVentanaInstalador::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);
    if (!primera_) return;
    primera_ = false;
    titulo_ = new CBarraTitulo(this, width());
    panel_ = new CPanelMarco(this, QRect(0, 20, width(), height() - 20));
    // Created after the frame, so it lies above it, and placed inside the frame's 5 pixel sides.
    proceso_ = new CPanelProceso(this, QRect(5, 25, 590, 370));
    // Posted so that this paint can finish before the extraction blocks the thread.
    Post(this, [this] { SiguientePaso(); });
}

void CVentanaInstalador::SiguientePaso()
{
    if (proceso_) {
        // The licence and the description in the language the wizard speaks, where the
        // payload carries them.
        auto r = ExtraerCarga(programa_.toStdString(), temporal_.toStdString(),
                              [this](const std::string& t) {
                                  if (proceso_) proceso_->SetTexto(QString::fromStdString(t));
                              },
                              CurrentLanguage().toStdString());
        // On failure the processing panel stays and no page or button is created, so the wizard
        // goes no further.
        if (!r.ok) {
            MessageBox(QString::fromStdString(r.error), QStringLiteral("Setup"), MsgButtons::Ok, MsgIcon::Error);
            return;
        }
        producto_ = QString::fromStdString(r.producto);
        descripcion_ = QString::fromStdString(r.descripcion);
        carpeta_ = Expandir(QString::fromStdString(r.carpeta));
        licencia_ = QString::fromStdString(r.licencia);
        rutaImagen_ = QString::fromStdString(r.rutaImagen);
        rutaContenedor_ = QString::fromStdString(r.rutaContenedor);
        setWindowTitle(producto_ + QStringLiteral(" SETUP"));
        titulo_->SetTexto(producto_ + QStringLiteral(" SETUP"));
        // Removing the panel marks the extraction as done: a further call to SiguientePaso finds
        // it null and does nothing.
        delete proceso_;
        encabezado_ = new CEncabezado(this, QRect(5, 25, 590, 70), rutaImagen_, producto_, imagen_);
        bienvenida_ = new CPaginaBienvenida(this, RectPagina(), producto_, descripcion_);
        siguiente_ = CrearBoton(this, 395, 360, kIdSiguiente, 135);
        cancelar_ = CrearBoton(this, 495, 360, kIdCancelar, 134);
        siguiente_->setToolTip(QCoreApplication::translate("Asistente", "Siguiente (Alt+S, Intro)"));
        cancelar_->setToolTip(QCoreApplication::translate("Asistente", "Cancelar (Alt+C, Esc)"));
        for (auto* b : {siguiente_.data(), cancelar_.data()})
            connect(b, &CBotonEstados::Pulsado, this, [this](int id) { BotonPulsado(id); });
        setTabOrder(siguiente_, cancelar_);
        siguiente_->setFocus();
        return;
    }
}

void CVentanaInstalador::BotonPulsado(int id)
{
    switch (id) {
    case 0:  // the installation page's first paint: the installation itself
        if (instalacion_ && siguiente_) {
            // Both buttons go before the installation starts, so it can be neither cancelled nor
            // advanced midway. With `siguiente_` null, a second id 0 is ignored too.
            delete siguiente_;
            delete cancelar_;
            if (instalacion_->Instalar(grupo_)) {
                // The finish button appears only after success; otherwise the page keeps its
                // failure text.
                Post(this, [this] { MostrarFinalizar(); });
            }
        }
        break;
    case kIdSiguiente:
        // Each press moves one page on, decided by which page exists. The old page is deleted
        // before the new one is created, and the focus returns to the next button so that the
        // keyboard can carry on.
        if (bienvenida_) {
            delete bienvenida_;
            licenciaPag_ = new CPaginaLicencia(this, RectPagina(), licencia_);
            setTabOrder(licenciaPag_->Texto(), siguiente_);
            siguiente_->setFocus();
        } else if (licenciaPag_) {
            delete licenciaPag_;
            carpetaPag_ = new CPaginaCarpeta(this, RectPagina(), carpeta_, producto_);
            setTabOrder(carpetaPag_->BotonExplorar(), siguiente_);
            siguiente_->setFocus();
        } else if (carpetaPag_) {
            const QString elegida = carpetaPag_->Carpeta().trimmed();
            if (elegida.isEmpty()) {
                MessageBox(QCoreApplication::translate("Asistente", "Elija una carpeta de instalación."), QStringLiteral("Setup"),
                           MsgButtons::Ok, MsgIcon::Warning);
                // Returning before the page is deleted keeps the user on it, with the folder still
                // shown.
                return;
            }
            // A relative folder would land under setup's own working folder, where the menu
            // entry could not find the program.
            if (!QDir::isAbsolutePath(Expandir(elegida))) {
                MessageBox(QCoreApplication::translate("Asistente", "Escriba la ruta completa de la carpeta de instalación, por ejemplo "
                                          "«%1».")
                               .arg(QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/') + producto_)),
                           QStringLiteral("Setup"), MsgButtons::Ok, MsgIcon::Warning);
                return;
            }
            // From here on the folder is absolute and has no "~", which is how the installation
            // and the menu entries receive it.
            carpeta_ = Expandir(elegida);
            delete carpetaPag_;
            // This only creates the page; the copying waits for its first paint.
            instalacion_ = new CPaginaInstalacion(this, RectPagina(), rutaContenedor_, carpeta_, producto_);
        }
        break;
    case kIdCancelar:
        if (MessageBox(QCoreApplication::translate("Asistente", "¿Está seguro de cancelar la instalación?"), QStringLiteral("Setup"),
                       MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
            Post(this, [this] { emit Salir(); });
        break;
    case kIdFinalizar:
        Post(this, [this] { emit Salir(); });
        break;
    default:
        break;
    }
}

void CVentanaInstalador::MostrarFinalizar()
{
    terminada_ = true;
    // Takes the place where the cancel button was.
    finalizar_ = CrearBoton(this, 495, 360, kIdFinalizar, 140);
    finalizar_->setToolTip(QCoreApplication::translate("Asistente", "Finalizar (Alt+F, Intro)"));
    connect(finalizar_, &CBotonEstados::Pulsado, this, [this](int id) { BotonPulsado(id); });
    finalizar_->setFocus();
}

void CVentanaInstalador::keyPressEvent(QKeyEvent* e)
{
    // Escape asks to cancel only while that button exists, so it has no such effect during or
    // after the installation.
    if (e->key() == Qt::Key_Escape && cancelar_) {
        BotonPulsado(kIdCancelar);
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->modifiers()) {
        // The next and finish buttons never exist together, so Return has one meaning at a time.
        // With neither present the key is swallowed.
        if (siguiente_) BotonPulsado(kIdSiguiente);
        else if (finalizar_) BotonPulsado(kIdFinalizar);
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace korvo::setup
