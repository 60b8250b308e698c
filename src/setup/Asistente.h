#pragma once
// The installer's wizard: one borderless 600 × 400 window with its own title bar, a
// framed panel, and inside the panel a header strip above one page at a time
// (processing, welcome, licence, folder, installation). There is no way back.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/CBitmap.h"
#include "setup/CImagen.h"

class QLineEdit;
class QPainter;
class QPlainTextEdit;

namespace korvo {
class CArbolCarpetas;
class CBotonEstados;
}

namespace korvo::setup {

class CGrupoProgramas;

// Control numbers.
enum : int {
    kIdCerrar = 1154,
    kIdMinimizar = 1155,
    kIdExplorar = 1172,
    kIdVentana = 1173,
    kIdSiguiente = 1174,
    kIdCancelar = 1175,
    kIdFinalizar = 1176,
};

// The installer's pictures: strip, skin and frame bitmaps by number from the
// installer's own resources (":/setup/bitmaps/<n>.bmp"), its pointer (131) and icon (128).
// At `escala` 2 a bitmap is the same picture drawn at twice the size
// (":/setup/bitmaps/<n>@2x.png", its Scale() 2), for screens above 100 %; empty when there
// is none. A button strip is the one captioned in the interface's language
// ("<n>_<code>"), the Spanish one when that language has none. The pointer is the one for
// the primary screen's scale.
korvo::CBitmap BitmapInstalador(int id, int escala = 1);
QCursor CursorInstalador();
QIcon IconoInstalador();
// A CBotonEstados from installer strip `strip` (and its 2× drawing) at (x, y) on
// `parent`, owned by `parent`.
CBotonEstados* CrearBoton(QWidget* parent, int x, int y, int id, int strip);
// Part (sx, sy, w, h) of bitmap `uno` drawn at (x, y) in logical pixels; on a surface of
// more than one pixel per logical pixel, taken from `fina` (the same picture at 2×) when
// that is exactly twice `uno`.
void DibujarTrozo(QPainter& p, int x, int y, const korvo::CBitmap& uno, const korvo::CBitmap& fina, int sx, int sy,
                  int w, int h);

inline constexpr QRgb kGrisFondo = 0xFFDADADA;   // RGB(218, 218, 218)
inline constexpr QRgb kAcento = 0xFF0040FF;      // RGB(0, 64, 255)

class CBarraTitulo : public QWidget {
    Q_OBJECT
public:
    CBarraTitulo(QWidget* ventana, int width);
    void SetTexto(const QString& t) { texto_ = t; update(); }
    QString Texto() const { return texto_; }
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
private:
    QString texto_;
    korvo::CBitmap piel_;
    korvo::CBitmap pielFina_;
    bool primera_ = true;
    bool arrastrando_ = false;
    QPoint ultimo_;
};

class CPanelMarco : public QWidget {
public:
    CPanelMarco(QWidget* parent, const QRect& r);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    korvo::CBitmap marco_;
    korvo::CBitmap marcoFino_;
};

class CPanelProceso : public QWidget {
public:
    CPanelProceso(QWidget* parent, const QRect& r);
    void SetTexto(const QString& t);
    QString Texto() const { return texto_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString texto_;
};

class CEncabezado : public QWidget {
public:
    CEncabezado(QWidget* parent, const QRect& r, const QString& rutaImagen, const QString& producto,
                CImagen& imagen);
    QString Titulo() const;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString rutaImagen_, producto_;
    CImagen& imagen_;
    bool cargar_ = true;
};

// Common look of the pages: grey background, double line at the bottom.
class CPagina : public QWidget {
public:
    CPagina(QWidget* parent, const QRect& r);
protected:
    void PintarFondo(QPainter& p);
    void Parrafo(QPainter& p, int top, const QString& text);
    void LineaDoble(QPainter& p);
};

class CPaginaBienvenida : public CPagina {
public:
    CPaginaBienvenida(QWidget* parent, const QRect& r, const QString& producto, const QString& descripcion);
    QString Descripcion() const { return descripcion_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString producto_, descripcion_;
};

class CPaginaLicencia : public CPagina {
public:
    CPaginaLicencia(QWidget* parent, const QRect& r, const QString& licencia);
    QPlainTextEdit* Texto() const { return texto_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QPlainTextEdit* texto_;
};

class CPaginaCarpeta : public CPagina {
    Q_OBJECT
public:
    CPaginaCarpeta(QWidget* parent, const QRect& r, const QString& carpeta, const QString& producto);
    QString Carpeta() const { return carpeta_; }
    void SetCarpeta(const QString& c) { carpeta_ = c; update(); }
    QString UltimoElemento() const { return ultimo_; }
    // Opens the folder dialog (also the Explorar button's action).
    void Explorar();
    CBotonEstados* BotonExplorar() const { return explorar_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString carpeta_, producto_, ultimo_;
    CBotonEstados* explorar_ = nullptr;
};

// "Ruta de instalación": the path edit above the folder tree, OK and Cancelar.
class CDialogoRuta : public QDialog {
public:
    CDialogoRuta(QWidget* parent, const QString& ruta, const QString& ultimo);
    QString Ruta() const { return ruta_; }
    QLineEdit* Edit() const { return edit_; }
    CArbolCarpetas* Arbol() const { return arbol_; }
    void Aceptar();
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString ruta_, ultimo_;
    QLineEdit* edit_;
    CArbolCarpetas* arbol_;
};

class CBarraProgreso : public QWidget {
public:
    CBarraProgreso(QWidget* parent, const QRect& r, int minimo, int maximo, int paso);
    void SetMaximo(int m) { maximo_ = m; update(); }
    void Paso();
    int Posicion() const { return posicion_; }
    int Maximo() const { return maximo_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    int minimo_, maximo_, paso_, posicion_;
};

class CPaginaInstalacion : public CPagina {
public:
    CPaginaInstalacion(QWidget* parent, const QRect& r, const QString& contenedor, const QString& carpeta,
                       const QString& producto);
    // Copies the files and makes the program group; true when all went well.
    bool Instalar(CGrupoProgramas* grupo);
    QString Estado() const { return estado_; }
    CBarraProgreso* Barra() const { return barra_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString contenedor_, carpeta_, producto_, estado_;
    CBarraProgreso* barra_ = nullptr;
    bool primera_ = true;
};

class CVentanaInstalador : public QWidget {
    Q_OBJECT
public:
    // programa: the setup file carrying the payload; carpetaTemporal: a private folder for
    // the temporary files, removed with everything in it when the window is destroyed;
    // grupo: makes the program group (not owned; may be null: no group).
    CVentanaInstalador(const QString& programa, const QString& carpetaTemporal, CGrupoProgramas* grupo);
    ~CVentanaInstalador() override;

    // The window's rectangle for a screen of the given size.
    static QRect Centrada(const QSize& pantalla);

    // Window parts, for tests (null when absent).
    CBarraTitulo* Titulo() const { return titulo_; }
    CPanelProceso* Proceso() const { return proceso_; }
    CEncabezado* Encabezado() const { return encabezado_; }
    QWidget* PaginaActual() const;
    CBotonEstados* Boton(int id) const;
    QString Producto() const { return producto_; }
    QString CarpetaElegida() const { return carpeta_; }
    bool Terminada() const { return terminada_; }

    void BotonPulsado(int id);

signals:
    void Salir();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void SiguientePaso();
    void MostrarFinalizar();
    QRect RectPagina() const { return QRect(5, 95, 590, 250); }

    QString programa_, temporal_;
    CGrupoProgramas* grupo_;
    QString producto_, descripcion_, carpeta_, licencia_, rutaImagen_, rutaContenedor_;
    CImagen imagen_;
    bool primera_ = true;
    bool terminada_ = false;
    QPointer<CBarraTitulo> titulo_;
    QPointer<CPanelMarco> panel_;
    QPointer<CPanelProceso> proceso_;
    QPointer<CEncabezado> encabezado_;
    QPointer<CPaginaBienvenida> bienvenida_;
    QPointer<CPaginaLicencia> licenciaPag_;
    QPointer<CPaginaCarpeta> carpetaPag_;
    QPointer<CPaginaInstalacion> instalacion_;
    QPointer<CBotonEstados> siguiente_, cancelar_, finalizar_;
};

} // namespace korvo::setup
