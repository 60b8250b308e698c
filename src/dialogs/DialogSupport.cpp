/*
 * Helpers that dialogs share for reading numbers from fields and placing windows. The Parse
 * functions only convert text and report failure as an empty result; the Read functions add the
 * message and return the user to the field, so a caller that gets nothing has only to stop. Range
 * checks are left to the caller.
 */
#include "dialogs/DialogSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include <cmath>

#include "dialogs/CEditNumerico.h"
#include "platform/MessageBox.h"

namespace korvo {

QString MensajeNumero() { return QCoreApplication::translate("DialogSupport", "Introduzca un número."); }

QString MensajeEntero() { return QCoreApplication::translate("DialogSupport", "Introduzca un número entero."); }

QString MensajeEnteroEntre(int low, int high)
{
    return QCoreApplication::translate("DialogSupport", "Introduzca un número entero entre %1 y %2.").arg(low).arg(high);
}

// Accepts comma or point as the decimal mark, whatever the system's language: "1,5" and "1.5" both
// give 1.5. "1.234,5" ends up with two points and is refused.
std::optional<double> ParseNumber(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    // The conversion also accepts words such as "inf" and "nan", which are refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Empty text, "2.5" and values beyond the range of int give nothing.
std::optional<int> ParseInteger(const QString& text)
{
    bool ok = false;
    const int value = QLocale::c().toInt(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void RefuseField(CEditNumerico* field, const QString& message)
{
    MessageBox(message, QString(), MsgButtons::Ok, MsgIcon::Warning);
    // Must follow the message box, which takes the focus while open; selecting the text lets
    // typing replace it.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

std::optional<double> ReadNumber(CEditNumerico* field)
{
    const std::optional<double> value = ParseNumber(field->Text());
    if (!value)
        RefuseField(field, MensajeNumero());
    return value;
}

std::optional<int> ReadInteger(CEditNumerico* field)
{
    const std::optional<int> value = ParseInteger(field->Text());
    if (!value)
        RefuseField(field, MensajeEntero());
    return value;
}

// Without a parent, the window is centred on its screen's free area.
void CentreOnOwner(QWidget* window)
{
    const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    QScreen* screen = owner != nullptr && owner->screen() != nullptr ? owner->screen()
                      : window->screen() != nullptr                 ? window->screen()
                                                                    : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect over = owner != nullptr ? owner->frameGeometry() : area;
    const QSize size = window->frameGeometry().size();
    QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
    // Wholly on the screen where it fits; its top-left corner on it where it does not.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    // The +1 is there because QRect's bottom is top + height - 1. The inner max keeps the upper
    // bound from falling below the lower, as clamp requires: in an area 1000 high from 0, a window
    // of 400 may start at 600 at most, one of 1200 only at 0.
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    window->move(at);
}

// Goes through UTF-16 so that accented names do not depend on the system's narrow character set.
std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

} // namespace korvo
