#pragma once
// CChildView: the laboratory bench, the right-hand pane of the main window. An unbounded
// white surface on which the bench list is drawn, selected, dragged, panned and operated.
// It holds no chemistry: the pieces belong to the bench document, and every rule of the
// pieces and of the clock is theirs; the view turns mouse and keyboard input into the
// document's operations (a menu choice into the piece's own command) and repaints what
// the document says changed. It lets go of a piece when the document announces its
// removal.
//
// Coordinates: a window point p is the bench point p − pan offset.

#include <QBasicTimer>
#include <QCursor>
#include <QImage>
#include <QWidget>

#include <vector>

#include "bench/SimulationClock.h"
#include "equipment/Menu.h"
#include "platform/Geometry.h"

class QMenu;

namespace korvo {

class CBenchAccessibility;
class CBenchDocument;
class CEquipo;
class CRecipiente;
enum class BenchChange;

class CChildView : public QWidget {
    Q_OBJECT
public:
    // The document belongs to the application object, which outlives the view; the view
    // keeps a reference to it.
    explicit CChildView(CBenchDocument& document, QWidget* parent = nullptr);
    ~CChildView() override;

    // ---- the clock
    // Starts the 100 ms timer (if it is not running) and repaints; Stop kills it.
    void StartClock();
    void StopClock();
    bool ClockRunning() const { return timer_.isActive(); }
    SimulationClock& Clock() { return clock_; }
    void SetTicksPerStep(int ticks) { clock_.SetTicksPerStep(ticks); }
    // One message of the timer (the timer calls it; tests call it directly).
    void OnTimer();

    // ---- selection
    // The selected piece (a piece of the bench list, not owned), or null.
    CEquipo* SelectedItem() const { return selected_; }
    // Selects `piece` (a piece of the list, or null for none) and repaints.
    void SetSelection(CEquipo* piece);
    // Selection := none; a drag, a pan or a pending pour under way ends. Called after a
    // load, an open or a clear, and before the application replaces the pieces.
    void ResetSelection();

    // ---- pours
    // "Decantar" and "Transferir": the next click on a vessel pours the selected vessel
    // into it (see mousePressEvent).
    void BeginDecant();
    void BeginTransfer();
    // Both pending pours end without pouring (Escape).
    void CancelPours();
    bool DecantPending() const { return decantPending_; }
    bool TransferPending() const { return transferPending_; }

    // ---- insertion and commands
    // Creates a piece of `typeCode` at the insertion point, puts it at the head of the list
    // (drawn behind everything) and repaints. Returns it (owned by the document), or null.
    CEquipo* Insert(int typeCode);
    // The insertion commands: a piece of `typeCode` placed as CBenchDocument::InsertPlaced
    // does (in front, at a free place, or standing on a heat source), and selected.
    CEquipo* InsertForUser(int typeCode);
    // The entries of `item`'s context menu as shown (CBenchDocument::MenuOf).
    MenuModel ContextMenuOf(const CEquipo& item) const;
    // Carries out context command `id` on `item` (a piece of the bench): the piece's own
    // command. False when it was not carried out.
    bool RunCommand(int id, CEquipo& item);
    // Deletes `piece` from the bench, and a carrier's mounted parts with it.
    void RemovePiece(CEquipo* piece);
    // Deletes every piece ("Limpiar mesa de trabajo").
    void ClearBench();

    // ---- view
    CPoint PanOffset() const { return pan_; }
    // Sets the pan offset and moves the insertion point to the bench point under the
    // centre of the view.
    void SetPanOffset(CPoint pan);
    // The bench point shown at window point p, and back.
    CPoint ToBench(QPoint p) const { return {p.x() - pan_.x, p.y() - pan_.y}; }
    QPoint ToWindow(CPoint p) const { return {p.x + pan_.x, p.y + pan_.y}; }
    // Repaints the whole view.
    void Repaint() { update(); }
    // Draws the bench as the window shows it into `image` (window coordinates): white,
    // then every piece from head to tail. Only pieces that meet `area` (window
    // coordinates) are drawn. At a fractional device pixel ratio of the image the bench is
    // composed at the next whole scale and averaged down, so that outlines stay smooth.
    void Render(QImage& image, const QRect& area) const;

    // The high-contrast bench: the bench takes the window colour of the palette and every
    // outline, liquid and label keeps at least 3:1 of contrast against it.
    void SetHighContrast(bool on);
    bool HighContrast() const { return highContrast_; }

    // The shown context menu while it is open (tests), else null; not owned.
    QMenu* ActiveContextMenu() const { return activeMenu_; }

    // ---- keyboard and assistive technology
    CBenchDocument& Document() const { return document_; }
    // The bench's accessible objects and its notices (owned by the view).
    CBenchAccessibility& Accessibility() const { return *accessibility_; }
    // The key that carries out context command `id` on `piece` with the bench focused
    // ("A", "Shift+Del", "3"), or empty when none does.
    static QString KeyOfCommand(int id, const CEquipo* piece);
    // Announces the selected piece's name and state (or what is on the bench when nothing
    // is selected): the "read aloud" key.
    void ReadSelectedAloud();
    // Mounts the selected piece on the nearest piece that takes it
    // (CBenchDocument::MountOnNearest) and says where it went.
    void MountSelected();

signals:
    // After every timer message that the busy flag did not suppress (synchronous).
    void clockTick();
    // The selection changed (the main window refreshes its commands).
    void selectionChanged();
    // A piece was inserted, moved, poured, changed or deleted by the user.
    void benchChanged();
    // "Propiedades" from a context menu; connected queued, as a posted request.
    void propertiesRequested();
    // A text for the status bar (empty: back to the idle text).
    void statusText(const QString& text);
    // The Insert key: the main window offers its equipment menu at `globalPos`.
    void insertMenuRequested(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Draws the bench at the image's own scale (pictures to the nearest pixel when that is
    // fractional).
    void Compose(QImage& image, const QRect& area) const;
    // The document's notices.
    void OnPieceLeaving(const CEquipo* piece);
    void OnDocumentChanged(BenchChange kind, const CEquipo* piece);
    // Selects the front-most piece at bench point p (or none) and repaints.
    void SelectAt(CPoint p);
    // Serves a pending pour with a click at bench point p. True when a pour was pending
    // (whether or not it happened).
    bool ServePour(CPoint p);
    // Pours the selected vessel into `target` (null: nothing to pour into yet).
    void ServePourInto(CRecipiente* target);
    // Space while a pour is pending: the next vessel (front to back) to pour into.
    void NextPourCandidate(bool forward);
    // The rear-most vessel other than the source that contains p, or null.
    CRecipiente* PourTargetAt(CPoint p) const;
    void ShowContextMenu(CEquipo& item, QPoint globalPos);
    void EndDrag();
    void UpdatePourCursor();
    void RepaintBench(const CRect& benchArea);
    void MoveSelectedBy(int dx, int dy);
    // After the selected piece was dropped or moved by keys: a burette over a vessel
    // stands ready to titrate into it, a vessel over a heat source stands on it, and the
    // piece takes its place in the drawing order.
    void SettleSelected();
    void SelectNext(bool forward);

    CBenchDocument& document_;

    CEquipo* selected_ = nullptr;
    bool dragging_ = false;
    // An arrow key moved the selection and has not been let go yet.
    bool keyMoving_ = false;
    bool decantPending_ = false;
    bool transferPending_ = false;
    bool panning_ = false;
    QPoint lastPoint_;  // bench coordinates while dragging, window coordinates while panning
    QBasicTimer timer_;
    SimulationClock clock_;
    CPoint pan_;
    std::vector<const CEquipo*> changedPieces_;  // reused by every timer message
    mutable QImage buffer_;                       // the double buffer, the size of the view
    mutable QImage fine_;                         // at a fractional ratio: the bench composed at the next whole scale
    QMenu* activeMenu_ = nullptr;
    CEquipo* pourCandidate_ = nullptr;  // a piece of the bench, chosen with Space
    bool placeNoticeShown_ = false;      // the status bar tells where a burette was stood
    CBenchAccessibility* accessibility_ = nullptr;  // a child of the view
    bool highContrast_ = false;
};

// Stops the bench's clock for its lifetime and then puts it back as it was: running again
// only when it was running. Every command that stops the clock uses it.
class ClockPause {
public:
    explicit ClockPause(CChildView& view) : view_(view), wasRunning_(view.ClockRunning()) { view_.StopClock(); }
    ~ClockPause()
    {
        if (wasRunning_)
            view_.StartClock();
    }
    ClockPause(const ClockPause&) = delete;
    ClockPause& operator=(const ClockPause&) = delete;

private:
    CChildView& view_;
    bool wasRunning_;
};

} // namespace korvo
