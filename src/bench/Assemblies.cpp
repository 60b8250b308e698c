/*
 * Binds context-menu command ids to functions that mount a part on a carrier vessel or take it off
 * again. An AssemblyCommands object, a child of the view, registers one handler per id, and each
 * handler runs only when the clicked piece is of the expected class. Attaching checks the
 * carrier's slots, creates the part in the bench list and then links part and carrier; removing
 * deletes the part through the view and clears the links. The caller's busy flag is raised during
 * removals and open questions, while the distillation set also stops the clock. The distillation
 * parts must be attached in order: head, condenser, take-off.
 */
#include "bench/Assemblies.h"

#include <QObject>

#include <memory>

#include "bench/BenchList.h"
#include "bench/CChildView.h"
#include "dialogs/MaterialCommands.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "platform/MessageBox.h"

namespace korvo {

namespace {

const char* const kFilterQuestion = "El filtro tiene un presipitado, \u00BFDesea eliminarlo de cualquier forma?";

// Sets a flag for the lifetime of the guard, and puts back what it was.
class FlagGuard {
public:
    // The earlier value is remembered instead of assuming false, so a guard inside another one
    // does not lower the flag too soon.
    explicit FlagGuard(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = previous_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool previous_;
};

const char* const kObjectName = "korvoAssemblyCommands";

// Lives as a child of the view: its handlers and connections refer to it.
class AssemblyCommands : public QObject {
public:
    // The view is the QObject parent, so it deletes this object together with itself. The object
    // name is what InstallAssemblyCommands looks for to recognise a view that already has its
    // commands.
    AssemblyCommands(CChildView& view, CBenchList& bench, const PracticeTables& tables, bool& busy)
        : QObject(&view), view_(view), bench_(bench), tables_(tables), busy_(busy)
    {
        setObjectName(QString::fromLatin1(kObjectName));
    }

    void Install();

private:
    // Creates a part of class T (standing at the insertion point like inserted equipment),
    // adds it at the tail of the list and puts its top-left corner at (x, y). The part is
    // owned by the list.
    template <typename T, typename... Args>
    T* Mount(int x, int y, Args&&... args)
    {
        // The list owns the part from here on and the returned pointer only refers to it. The cast
        // is exact because the object was created as a T in the same expression.
        auto* part = static_cast<T*>(bench_.AddTail(std::make_unique<T>(std::forward<Args>(args)...)));
        part->MoveTo(x, y);
        return part;
    }
    // Deletes `part` (null: nothing) through the view; the list clears every link to it.
    void Unmount(CEquipo* part)
    {
        if (part != nullptr && bench_.Contains(part))
            view_.RemovePiece(part);
    }

    void AttachHead(CMatrazBalon& flask);
    void AttachCondenser(CMatrazBalon& flask);
    void AttachTakeOff(CMatrazBalon& flask);
    void AttachReflux(CMatrazBalon& flask);
    void RemoveDistillation(CMatrazBalon& flask);
    void RemoveReflux(CMatrazBalon& flask);
    void AttachFunnel(CErlenmeyer250& flask);
    void RemoveFunnel(CErlenmeyer250& flask);
    void AttachTube(CErlenmeyer250& flask);
    void RemoveTube(CErlenmeyer250& flask);
    void CoverCalorimeter(CCalorimetro& calorimeter);
    void UncoverCalorimeter(CCalorimetro& calorimeter);

    template <typename Carrier>
    void On(int id, void (AssemblyCommands::*command)(Carrier&))
    {
        // The handler captures `this`, so it is usable only while this object lives. A piece that
        // is not a Carrier is ignored without any message.
        view_.SetCommandHandler(id, [this, command](CEquipo& item) {
            if (auto* carrier = dynamic_cast<Carrier*>(&item))
                (this->*command)(*carrier);
        });
    }

    CChildView& view_;
    CBenchList& bench_;
    const PracticeTables& tables_;
    bool& busy_;
};

void AssemblyCommands::Install()
{
    On<CMatrazBalon>(kCmdAttachHead, &AssemblyCommands::AttachHead);
    On<CMatrazBalon>(kCmdAttachCondenser, &AssemblyCommands::AttachCondenser);
    On<CMatrazBalon>(kCmdAttachTakeOff, &AssemblyCommands::AttachTakeOff);
    On<CMatrazBalon>(kCmdAttachReflux, &AssemblyCommands::AttachReflux);
    On<CMatrazBalon>(kCmdRemoveDistillation, &AssemblyCommands::RemoveDistillation);
    On<CMatrazBalon>(kCmdRemoveReflux, &AssemblyCommands::RemoveReflux);
    On<CErlenmeyer250>(kCmdAttachFunnel, &AssemblyCommands::AttachFunnel);
    On<CErlenmeyer250>(kCmdRemoveFunnel, &AssemblyCommands::RemoveFunnel);
    On<CErlenmeyer250>(kCmdAttachTube, &AssemblyCommands::AttachTube);
    On<CErlenmeyer250>(kCmdRemoveTube, &AssemblyCommands::RemoveTube);
    On<CCalorimetro>(kCmdCoverCalorimeter, &AssemblyCommands::CoverCalorimeter);
    On<CCalorimetro>(kCmdUncoverCalorimeter, &AssemblyCommands::UncoverCalorimeter);
}

// ---- ball flask

void AssemblyCommands::AttachHead(CMatrazBalon& flask)
{
    // The head and the reflux condenser both take the flask's outflow, so either one blocks the
    // other.
    if (flask.headSlot != nullptr || flask.refluxSlot != nullptr)
        return;
    // Offsets are in bench coordinates with y growing downwards: a flask with its top at 300 gets
    // its head at 100.
    auto* head = Mount<CCabezaDestilacion>(flask.left, flask.top - 200);
    flask.headSlot = head;
    flask.outflowPartner = head;
    head->carrier = &flask;
}

void AssemblyCommands::AttachCondenser(CMatrazBalon& flask)
{
    // The condenser hangs on the head, which is dereferenced below, so the head must be there
    // first.
    if (flask.headSlot == nullptr || flask.condenserSlot != nullptr)
        return;
    auto* condenser = Mount<CCondensador>(flask.left + 67, flask.top - 45);
    flask.condenserSlot = condenser;
    // Vapour's path is a chain of outflow partners: flask to head, head to condenser and, once
    // mounted, condenser to take-off. The flask keeps a slot for each part, so removal does not
    // have to walk the chain.
    flask.headSlot->outflowPartner = condenser;
    condenser->carrier = &flask;
}

void AssemblyCommands::AttachTakeOff(CMatrazBalon& flask)
{
    if (flask.condenserSlot == nullptr || flask.takeOffSlot != nullptr)
        return;
    auto* elbow = Mount<CCodoDestilacion>(flask.left + 241, flask.top + 20);
    flask.takeOffSlot = elbow;
    flask.condenserSlot->outflowPartner = elbow;
    elbow->carrier = &flask;
}

void AssemblyCommands::AttachReflux(CMatrazBalon& flask)
{
    if (flask.headSlot != nullptr || flask.refluxSlot != nullptr)
        return;
    auto* reflux = Mount<CCondensadorReflujo>(flask.left, flask.top - 158);
    flask.refluxSlot = reflux;
    flask.outflowPartner = reflux;
    reflux->carrier = &flask;
    // The reflux condenser's outflow leads back to the flask, closing a loop, whereas the
    // distillation chain leads away from it.
    reflux->outflowPartner = &flask;
}

void AssemblyCommands::RemoveDistillation(CMatrazBalon& flask)
{
    // The clock's state is read before stopping it, so that a clock the user had already stopped
    // is not started by the removal.
    const bool clockWasRunning = view_.ClockRunning();
    view_.StopClock();
    {
        FlagGuard busy(busy_);
        // Parts go from the far end back to the flask. A set that was never completed works too,
        // because Unmount ignores empty slots.
        Unmount(flask.takeOffSlot);
        Unmount(flask.condenserSlot);
        Unmount(flask.headSlot);
        flask.headSlot = nullptr;
        flask.condenserSlot = nullptr;
        flask.takeOffSlot = nullptr;
        flask.outflowPartner = nullptr;
    }
    if (clockWasRunning)
        view_.StartClock();
}

void AssemblyCommands::RemoveReflux(CMatrazBalon& flask)
{
    FlagGuard busy(busy_);
    Unmount(flask.refluxSlot);
    flask.refluxSlot = nullptr;
    flask.outflowPartner = nullptr;
}

// ---- 250 ml Erlenmeyer flask

void AssemblyCommands::AttachFunnel(CErlenmeyer250& flask)
{
    if (flask.filterSlot != nullptr || flask.tubeSlot != nullptr)
        return;
    auto* funnel = Mount<CFiltroBuchner>(flask.left + 5, flask.top - 25);
    flask.filterSlot = funnel;
    funnel->carrier = &flask;
    funnel->outflowPartner = &flask;
}

void AssemblyCommands::RemoveFunnel(CErlenmeyer250& flask)
{
    CFiltroBuchner* funnel = flask.filterSlot;
    if (funnel == nullptr)
        return;
    // Only solid left in the funnel calls for a question; an empty funnel is removed at once. Any
    // answer but Yes leaves everything as it was.
    if (funnel->solution.solid.TotalMoles() > 0) {
        // The clock waits while the question is open.
        MsgAnswer answer;
        {
            FlagGuard busy(busy_);
            answer = MessageBox(QString::fromUtf8(kFilterQuestion), QString(), MsgButtons::YesNo, MsgIcon::Question);
        }
        if (answer != MsgAnswer::Yes)
            return;
        // The bench may have changed while the question was open.
        if (!bench_.Contains(&flask) || flask.filterSlot != funnel)
            return;
    }
    // The flask's own outflowPartner is left alone, since AttachFunnel never set it: the funnel
    // drains into the flask, not the other way round.
    FlagGuard busy(busy_);
    Unmount(funnel);
    flask.filterSlot = nullptr;
}

void AssemblyCommands::AttachTube(CErlenmeyer250& flask)
{
    if (flask.filterSlot != nullptr || flask.tubeSlot != nullptr)
        return;
    // The side is asked before anything is created, with the busy flag raised only while the
    // dialog is open. The slots are tested again afterwards because the bench can change in the
    // meantime.
    int side;
    {
        FlagGuard busy(busy_);
        side = AskExitSide(&view_);
    }
    // The tube is made however the dialog was closed, unless the flask went meanwhile or
    // got another part.
    if (!bench_.Contains(&flask) || flask.filterSlot != nullptr || flask.tubeSlot != nullptr)
        return;
    // Any result other than kExitLeft means the right side. With the flask's left edge at 200, a
    // left tube stands at 129 and a right one at 200.
    const bool left = side == CTuboVidrio::kExitLeft;
    auto* tube = Mount<CTuboVidrio>(left ? flask.left - 71 : flask.left, flask.top - 25,
                                    left ? CTuboVidrio::kExitLeft : CTuboVidrio::kExitRight);
    flask.tubeSlot = tube;
    flask.outflowPartner = tube;
    tube->carrier = &flask;
}

void AssemblyCommands::RemoveTube(CErlenmeyer250& flask)
{
    FlagGuard busy(busy_);
    Unmount(flask.tubeSlot);
    flask.tubeSlot = nullptr;
    flask.outflowPartner = nullptr;
}

// ---- calorimeter

void AssemblyCommands::CoverCalorimeter(CCalorimetro& calorimeter)
{
    if (calorimeter.lidSlot != nullptr)
        return;
    auto* lid = Mount<CTapaCalorimetro>(calorimeter.left, calorimeter.top - 7);
    calorimeter.lidSlot = lid;
    // The lid is linked by the vessel it measures, not by a carrier or outflow link like the other
    // parts. The link must be set before Sample, which is to show this calorimeter's temperature.
    lid->measuredVessel = &calorimeter;
    // It shows the calorimeter's temperature at once.
    lid->Sample(nullptr, tables_);
}

void AssemblyCommands::UncoverCalorimeter(CCalorimetro& calorimeter)
{
    FlagGuard busy(busy_);
    Unmount(calorimeter.lidSlot);
    calorimeter.lidSlot = nullptr;
}


} // namespace

void InstallAssemblyCommands(CChildView& view, CBenchList& bench, const PracticeTables& tables, bool& busy)
{
    // Once per view.
    if (view.findChild<QObject*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    (new AssemblyCommands(view, bench, tables, busy))->Install();
}

} // namespace korvo
