#pragma once
// "Acerca de Korvo...": the product's picture (190, 600 × 450; a plain dark background
// while it is missing) with a legal notice, an "Aceptar" button in the top-right corner
// and a link to the maker's web page. While no web address is configured the link opens
// the program's own help contents instead, and says so in its tooltip.
//
// The maker's addresses are settings of the program: QSettings("DANTOR Soft", "Korvo"),
// keys "web" (the web page) and "soporte" (the support address shown in the notice).

#include <QDialog>

#include <functional>

namespace korvo {

class CBotonBisel;
class CHyperlink;

inline constexpr int kAboutPicture = 190;
inline constexpr int kAboutButtonPicture = 174;
inline constexpr int kAboutLinkId = 1173;

// The maker's web address and support address from the settings (empty when unset).
QString MakerWebAddress();
QString MakerSupportAddress();

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // showHelpContents: opens the program's help at its contents; called by the link while
    // no web address is configured, after the box closed (may be empty: the link then does
    // nothing).
    explicit CAboutDlg(std::function<void()> showHelpContents, QWidget* parent = nullptr);

    CHyperlink* Link() const { return link_; }
    CBotonBisel* AcceptButton() const { return ok_; }
    // The six lines of the legal notice.
    QStringList Notice() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OpenLink();

    std::function<void()> showHelpContents_;
    QImage background_;
    // The picture drawn at 2×, for screens above 100 % (null when there is none).
    QImage fineBackground_;
    bool pictureHasNotice_ = false;  // picture 190 was loaded: it shows the legal notice
    QString web_;
    CBotonBisel* ok_;
    CHyperlink* link_;
};

// Shows the about box modally.
void ShowAboutBox(QWidget* parent, std::function<void()> showHelpContents);

} // namespace korvo
