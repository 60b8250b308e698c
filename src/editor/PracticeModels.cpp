/*
 * Shows the records of a practice draft as Qt table models: substances, reagents, reactions,
 * indicators, answers and the lines of one recipe. A column is a description of its field together
 * with a way to read it, a way to write it and, where needed, a rule for when its cell applies;
 * the shared base turns these into display, flags and edits. The models keep no copy of the
 * records, so reads go to the draft's tables and the draft must outlive them. An edit is checked
 * in setData and handed to the draft's Change as a closure that writes the new value. The draft's
 * changed signal then reaches DraftChanged, which tells the views what to read again.
 */
#include "editor/PracticeModels.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "dialogs/DialogSupport.h"
#include "notes/RtfModel.h"

namespace korvo {

// The three channels are carried over and the QColor is opaque.
QColor ToQColor(Colour c) { return QColor(ColourRed(c), ColourGreen(c), ColourBlue(c)); }
// Alpha has no place in a Colour, so a translucent choice keeps only its red, green and blue.
Colour FromQColor(const QColor& c) { return MakeColour(c.red(), c.green(), c.blue()); }

// Gives the shortest text that reads back as exactly the same double, with a decimal point
// whatever the user's locale: 0.1 gives "0.1", not "0.1000000000000000055".
QString NumberText(double v)
{
    if (!std::isfinite(v))
        return QString::number(v);
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
    // the conversion cannot run out of room and its error code needs no check.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the length has to come from the returned pointer.
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

// Packs the marks as plain ints so that they can travel through a model role; MarksFromVariant is
// the way back.
QVariantList MarksToVariant(const std::vector<FormulaMark>& marks)
{
    QVariantList out;
    out.reserve(qsizetype(marks.size()));
    for (FormulaMark m : marks)
        out.push_back(int(m));
    return out;
}

// The inverse of MarksToVariant. A variant that is not a list gives no marks, and the numbers are
// cast without a range check, so the sender must supply valid FormulaMark values.
std::vector<FormulaMark> MarksFromVariant(const QVariant& marks)
{
    std::vector<FormulaMark> out;
    for (const QVariant& k : marks.toList())
        out.push_back(FormulaMark(k.toInt()));
    return out;
}

// Reads the marks out of the substance's rich text, one for each byte of the plain formula: "H2O"
// with a lowered 2 gives Normal, Sub, Normal. Paragraphs are joined with nothing between them, and
// blocks of other kinds are skipped.
std::vector<FormulaMark> FormulaMarksOf(const CComponentes& substance)
{
    const RtfDocument doc = ReadRtf(substance.formulaRtf);
    std::string text;
    std::vector<FormulaMark> marks;
    for (const RtfBlock& block : doc.blocks) {
        const auto* para = std::get_if<RtfParagraph>(&block);
        if (!para)
            continue;
        for (const RtfRun& run : para->runs) {
            text += run.text;
            const FormulaMark mark = run.format.vertical == RtfVertical::Sub     ? FormulaMark::Sub
                                     : run.format.vertical == RtfVertical::Super ? FormulaMark::Super
                                                                                 : FormulaMark::Normal;
            // The run's size is in bytes of its std::string, so a character of several bytes gets
            // as many equal marks and the list stays as long as the text.
            marks.insert(marks.end(), run.text.size(), mark);
        }
    }
    // Marks are matched to the formula by position. If the rich text spells anything else, they
    // would fall on the wrong characters, so the usual marks for the plain formula are used
    // instead.
    if (text != substance.formula)
        return DefaultFormulaMarks(substance.formula);
    return marks;
}

// --- The shared part -------------------------------------------------------

CDraftTableModel::CDraftTableModel(CPracticeDraft& draft, PracticeSection section, QObject* parent)
    : QAbstractTableModel(parent), draft_(draft), section_(section)
{
    // The model is the context object of the connection, so the connection ends with the model and
    // the lambda cannot run on a destroyed one.
    connect(&draft_, &CPracticeDraft::changed, this, [this](bool structure) { DraftChanged(structure); });
}

// Chooses the lightest notice the views can live with. A reset makes them drop selection and
// current cell, so it is kept for changes of structure or of the number of rows; an edit of values
// only asks for a repaint.
void CDraftTableModel::DraftChanged(bool structure)
{
    const int rows = rowCount();
    // The row count is compared as well as the flag, because views told only of changed data would
    // go on using the old number of rows.
    if (structure || rows != lastRows_) {
        beginResetModel();
        endResetModel();
    } else if (rows > 0) {
        // The whole table is announced, not one cell, since an edit can alter others: a changed
        // formula affects the balance of reactions, and problem messages can move between fields.
        emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    }
    // Headers can depend on the data too: the recipe's amount header names a different unit when
    // its reagent changes between solid and liquid.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    lastRows_ = rows;
}

// Qt asks this for cells as parents as well. A table's cells have no children, so a valid parent
// must give 0.
int CDraftTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

// Finds the column that shows a field, or -1. Slots tell apart the three places of a reaction
// side: "reactant" with slot 1 is the second reactant. A negative slot takes the first column of
// that field, while a slot of 0 or more never matches a column without slots.
int CDraftTableModel::ColumnOf(const std::string& field, int slot) const
{
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].field == field && (columns_[c].slot == slot || slot < 0))
            return int(c);
    return -1;
}

// Builds {label, id} pairs, the form every choice list here has, with the label at 0 and the
// stored value at 1. A non-empty `none` puts an entry with id 0 first; an empty one leaves it out,
// so the list offers no way to choose nothing.
QVariantList CDraftTableModel::SubstanceChoices(const QString& none) const
{
    QVariantList out;
    if (!none.isEmpty())
        out.push_back(QVariantList{none, 0});
    for (const CComponentes& s : draft_.Tables().components)
        out.push_back(QVariantList{QStringLiteral("%1 — %2").arg(QString::fromStdString(s.formula),
                                                                 QString::fromStdString(s.name)),
                                   s.id});
    return out;
}

// Answers all roles from the column's kind and the value read by Get. The bounds check comes first
// because Get indexes the records directly.
QVariant CDraftTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Column& col = columns_[size_t(index.column())];
    // Kept as a lambda so that the draft's problems are searched only for the two roles that show
    // them, not on each request for text or alignment. Several problems of one cell are joined,
    // one per line.
    const auto problems = [&] {
        QStringList messages;
        const std::string& field = col.field;
        for (const PracticeProblem* p :
             draft_.ProblemsAt(section_, RecordOf(index.row()), LineOf(index.row()), field, col.slot))
            messages << QString::fromStdString(p->message);
        return messages.join(QLatin1Char('\n'));
    };
    switch (role) {
    case Qt::DisplayRole: {
        // These kinds have no text: a flag is shown by its check state, and a colour or strip must
        // be drawn from the value under EditRole, with KindRole telling which it is.
        if (col.kind == ColumnKind::Flag || col.kind == ColumnKind::Colour || col.kind == ColumnKind::Strip)
            return {};
        const QVariant v = Get(index.row(), index.column());
        if (col.kind == ColumnKind::Real)
            return NumberText(v.toDouble());
        // The stored number is turned into its label by searching the pairs. Substance and texture
        // lists are built on request through ChoicesRole, because substances change with the
        // draft; a plain choice carries its list in the column.
        if (col.kind == ColumnKind::Choice || col.kind == ColumnKind::Substance || col.kind == ColumnKind::Texture) {
            const QVariantList choices =
                col.kind == ColumnKind::Choice ? col.choices : index.data(ChoicesRole).toList();
            // The first match wins, so when two substances share an id the earlier one is shown.
            for (const QVariant& c : choices)
                if (c.toList().value(1) == v)
                    return c.toList().value(0);
            // An id that no substance has is shown as a number in brackets, for example "(17)", so
            // the dangling reference stays visible instead of turning into an empty cell.
            return col.kind == ColumnKind::Substance ? QStringLiteral("(%1)").arg(v.toInt()) : v.toString();
        }
        return v;
    }
    case Qt::EditRole:
        return Get(index.row(), index.column());
    case Qt::CheckStateRole:
        // Any value other than 0 counts as checked, including one a file may hold beyond 1.
        if (col.kind == ColumnKind::Flag)
            return Get(index.row(), index.column()).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ToolTipRole: {
        const QString messages = problems();
        // Problems take the place of the column's own tip. With neither, an invalid variant is
        // returned so that no tip appears.
        return messages.isEmpty() ? (col.tip.isEmpty() ? QVariant() : QVariant(col.tip)) : QVariant(messages);
    }
    case ProblemRole:
        return problems();
    case KindRole:
        return int(col.kind);
    case FormulaMarksRole:
        return col.kind == ColumnKind::Formula ? FormulaMarks(index.row()) : QVariant();
    case ChoicesRole:
        // What id 0 means depends on the column: for an indicator it is the pH, for a recipe line
        // it is not offered at all, and for a reaction's slots and catalyst it is "(ninguna)".
        if (col.kind == ColumnKind::Substance)
            return SubstanceChoices(col.field == "component" && section_ == PracticeSection::Indicators
                                        ? QStringLiteral("pH")
                                        : col.field == "component" ? QString() : QCoreApplication::translate("PracticeModels", "(ninguna)"));
        // Textures are numbered 1 to 6 and 0 stands for none, so the loop bound has to follow if a
        // texture is added.
        if (col.kind == ColumnKind::Texture) {
            QVariantList out{QVariantList{QCoreApplication::translate("PracticeModels", "Ninguna"), 0}};
            for (int n = 1; n <= 6; ++n)
                out.push_back(QVariantList{QCoreApplication::translate("PracticeModels", "Textura %1").arg(n), n});
            return out;
        }
        return col.choices;
    case Qt::TextAlignmentRole:
        if (col.kind == ColumnKind::Real || col.kind == ColumnKind::Integer)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

// Checks and converts a value before anything is recorded, so a refused one returns false without
// reaching the draft's Change. The order matters: the role is settled first, then text becomes a
// number, then whole numbers are held to their range.
bool CDraftTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Cells whose rule does not hold are not enabled, so they refuse writes from code as well as
    // from the view.
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEnabled))
        return false;
    const Column& col = columns_[size_t(index.column())];
    QVariant v = value;
    // A click arrives as a Qt check state, where Checked is 2, and is stored as 1; the other
    // states become 0. Every other edit must come under EditRole.
    if (role == Qt::CheckStateRole && col.kind == ColumnKind::Flag)
        v = value.toInt() == Qt::Checked ? 1 : 0;
    else if (role != Qt::EditRole)
        return false;
    // A typed number arrives as text and is parsed here, so the setters of Real columns can rely
    // on a number. Text that does not parse is refused and the cell keeps its value.
    if (col.kind == ColumnKind::Real && v.typeId() == QMetaType::QString) {
        const std::optional<double> number = ParseNumber(v.toString());
        if (!number)
            return false;
        v = *number;
    }
    // These kinds share one test: the value must convert to a whole number between -2147483648 and
    // 4294967295. The span is that wide because some members are signed 32-bit numbers and others
    // unsigned.
    if (col.kind == ColumnKind::Integer || col.kind == ColumnKind::Flag || col.kind == ColumnKind::Choice ||
        col.kind == ColumnKind::Substance || col.kind == ColumnKind::Texture || col.kind == ColumnKind::Colour) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok || n < std::numeric_limits<int32_t>::min() || n > qlonglong(std::numeric_limits<uint32_t>::max()))
            return false;
    }
    const int row = index.row();
    const int column = index.column();
    // The closure holds references to locals of this call, so it is valid only while Change is
    // running. The text names the edit by its column, such as "Cambiar densidad (g/ml)".
    draft_.Change(QCoreApplication::translate("PracticeModels", "Cambiar %1").arg(HeaderOf(column).toLower()),
                  [&](PracticeTables& t) { Set(t, row, column, v); });
    return true;
}

// Decides what a cell allows, and setData relies on it to refuse writes where the column's rule
// does not hold.
Qt::ItemFlags CDraftTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Column& col = columns_[size_t(index.column())];
    // Without ItemIsEnabled the cell is greyed and closed to editing, but it can still be selected
    // as part of a row.
    if (!Applies(index.row(), index.column()))
        return Qt::ItemIsSelectable;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A flag is toggled by its box and needs no editor. Balance and strip are computed from other
    // columns, so they are enabled but offer no editor.
    if (col.kind == ColumnKind::Flag)
        f |= Qt::ItemIsUserCheckable;
    else if (col.kind != ColumnKind::Balance && col.kind != ColumnKind::Strip)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant CDraftTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole)
            return HeaderOf(section);
        if (role == Qt::ToolTipRole && !columns_[size_t(section)].tip.isEmpty())
            return columns_[size_t(section)].tip;
        return {};
    }
    // Rows are numbered from 1 for the reader, while the model's own rows start at 0.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

namespace {

// A model over one table of the practice: `Records` picks the table out of
// the tables, const or not; the columns read and write one member each.
template <typename R>
class CRecordModel : public CDraftTableModel {
public:
    using Getter = std::function<QVariant(const R&)>;
    using Setter = std::function<void(PracticeTables&, R&, const QVariant&)>;
    using Rule = std::function<bool(const R&)>;

    // `pick` is a generic lambda that serves both the const and the writable tables, so it is
    // wrapped once for each. It must return a reference; returning by value would make writes go
    // to a copy.
    template <typename Pick>
    CRecordModel(CPracticeDraft& draft, PracticeSection section, QObject* parent, Pick pick)
        : CDraftTableModel(draft, section, parent),
          read_([pick](const PracticeTables& t) -> const std::vector<R>& { return pick(t); }),
          write_([pick](PracticeTables& t) -> std::vector<R>& { return pick(t); })
    {
    }

    // Counts the draft's records at each call, so it is right after undo or loading without any
    // bookkeeping here.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(read_(Draft().Tables()).size());
    }

    // A column of member `field`.
    void Add(Column column, Getter get, Setter set, Rule applies = {})
    {
        // The four lists run in parallel and are indexed by column number. Columns must be added
        // only through here; a push to `columns_` alone would pair later columns with the wrong
        // getter, setter and rule.
        columns_.push_back(std::move(column));
        getters_.push_back(std::move(get));
        setters_.push_back(std::move(set));
        rules_.push_back(std::move(applies));
    }

    // Must be set before AddRow is used, since calling an empty std::function throws. It receives
    // the tables so that a new record can take a free id or a default from the others.
    std::function<R(const PracticeTables&)> make;  // a new record
    // Left empty, it lets every row be removed.
    std::function<bool(int)> removable;

    // Inserts after the given row, or at the end when the row is negative, and returns where the
    // new one stands: in a table of five, -1 gives 5 and 2 gives 3. The row must be below
    // rowCount.
    int AddRow(int row) override
    {
        const int at = row < 0 ? rowCount() : row + 1;
        Draft().Change(QCoreApplication::translate("PracticeModels", "Agregar fila"), [&](PracticeTables& t) {
            auto& records = write_(t);
            // The new record is made before the insertion, so it sees the table without itself
            // when it looks for a free id.
            records.insert(records.begin() + at, make(t));
        });
        return at;
    }

    // Rows outside the table and protected rows are left alone before Change is called, so a
    // refused removal records no edit.
    void RemoveRow(int row) override
    {
        if (row < 0 || row >= rowCount() || !Removable(row))
            return;
        Draft().Change(QCoreApplication::translate("PracticeModels", "Quitar fila"),
                       [&](PracticeTables& t) { write_(t).erase(write_(t).begin() + row); });
    }

    bool Removable(int row) const override { return !removable || removable(row); }

    QVariant FormulaMarks(int row) const override
    {
        // Only substances have a formula with rich text. The test is made at compile time because
        // FormulaMarksOf would not compile for the other record types.
        if constexpr (std::is_same_v<R, CComponentes>) {
            return MarksToVariant(FormulaMarksOf(read_(Draft().Tables())[size_t(row)]));
        } else {
            return {};
        }
    }

protected:
    // Indexes without checks; data has compared the row and column with the table before it comes
    // here.
    QVariant Get(int row, int column) const override { return getters_[size_t(column)](read_(Draft().Tables())[size_t(row)]); }
    void Set(PracticeTables& t, int row, int column, const QVariant& value) override
    {
        // Writes into the tables handed over by Change, not into those read through the draft. The
        // setter gets all the tables besides its own record, because an edit may have to reach
        // other ones, as a substance's id does.
        setters_[size_t(column)](t, write_(t)[size_t(row)], value);
    }
    bool Applies(int row, int column) const override
    {
        // A column without a rule applies to every record.
        return !rules_[size_t(column)] || rules_[size_t(column)](read_(Draft().Tables())[size_t(row)]);
    }

private:
    std::function<const std::vector<R>&(const PracticeTables&)> read_;
    std::function<std::vector<R>&(PracticeTables&)> write_;
    std::vector<Getter> getters_;
    std::vector<Setter> setters_;
    std::vector<Rule> rules_;
};

// Column helpers: a member of the record by pointer.
template <typename R, typename T>
auto GetMember(T R::*member)
{
    // Strings are converted to QString; other members keep their own type in the variant, so an
    // int32_t stays an int and compares equal to the ints of the choice lists.
    return [member](const R& r) -> QVariant {
        if constexpr (std::is_same_v<T, std::string>)
            return QString::fromStdString(r.*member);
        else
            return QVariant::fromValue(r.*member);
    };
}

template <typename R, typename T>
auto SetMember(T R::*member)
{
    // Whole numbers are read as 64 bits and then narrowed, because an unsigned value above
    // 2147483647, which a colour can be, does not fit in an int.
    return [member](PracticeTables&, R& r, const QVariant& v) {
        if constexpr (std::is_same_v<T, std::string>)
            r.*member = v.toString().toStdString();
        else if constexpr (std::is_same_v<T, double>)
            r.*member = v.toDouble();
        else if constexpr (std::is_same_v<T, uint32_t>)
            r.*member = uint32_t(v.toLongLong());
        else
            r.*member = T(v.toLongLong());
    };
}

// Adds the common kind of column, one that reads and writes a single member with no side effects.
// Its slot is -1; columns that belong to a slot or touch other members call Add themselves.
template <typename R, typename T>
void Member(CRecordModel<R>& m, const QString& header, const char* field, ColumnKind kind, T R::*member,
            const QString& tip = {}, typename CRecordModel<R>::Rule applies = {}, QVariantList choices = {})
{
    m.Add({header, field, -1, kind, tip, std::move(choices)}, GetMember<R>(member), SetMember<R>(member),
          std::move(applies));
}

// Makes the {label, value} pairs that data searches and ChoicesRole hands out.
QVariantList Choices(std::initializer_list<std::pair<QString, int>> items)
{
    QVariantList out;
    for (const auto& [label, value] : items)
        out.push_back(QVariantList{label, value});
    return out;
}

// The rule that opens the ion columns. It tests for not 0, since a strong electrolyte has -1.
// Stepwise constants or a solubility product open them too, even when the dissociation constant is
// 0.
bool Dissociates(const CComponentes& s)
{
    return s.dissociationK != 0 || !s.dissociationConstants.empty() || s.solubilityProduct > 0;
}

// Stepwise constants as the teacher writes them: "7.08e-03; 6.31e-08; 4.47e-13".
QString StepConstantsText(const std::vector<double>& k)
{
    // Uses the C locale so that ParseStepConstants can read the text back, at six significant
    // digits: 0.00708 and 6.31e-08 give "0.00708; 6.31e-08".
    QStringList parts;
    for (double v : k)
        parts << QLocale::c().toString(v, 'g', 6);
    return parts.join(QStringLiteral("; "));
}

// The constants of such a text (separated by ';', spaces or commas, with a decimal point),
// or nothing when a part is not a number.
std::optional<std::vector<double>> ParseStepConstants(const QString& text)
{
    std::vector<double> out;
    // The comma separates, it is not a decimal sign: "1,5" gives the two constants 1 and 5. Empty
    // parts are skipped, so a trailing ';' does no harm and an empty text gives an empty list, not
    // a failure.
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = QLocale::c().toDouble(part, &ok);
        // One bad part rejects the whole text; keeping the rest would shift the later constants to
        // the wrong step. Infinity and NaN are rejected as well.
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        out.push_back(v);
    }
    return out;
}

// After a solubility point changed: the line through the two points follows.
template <typename T>
auto SetSolubility(T CComponentes::*member)
{
    // Wraps the plain setter for the four solubility fields. The line is derived from all of them,
    // so each edit has to compute it again or it would still describe the old points.
    return [member](PracticeTables& t, CComponentes& s, const QVariant& v) {
        SetMember<CComponentes>(member)(t, s, v);
        s.UpdateSolubilityLine();
    };
}

// An identifier not yet used in `records`: the largest plus one.
template <typename T>
int32_t NextId(const std::vector<T>& records)
{
    // Starting at 0 makes the first id of an empty table 1 and keeps 0 free, which references use
    // for none. Gaps are not filled: ids 1, 2 and 7 give 8.
    int32_t top = 0;
    for (const T& r : records)
        top = std::max(top, r.id);
    return top + 1;
}

const QString kReactionSlots[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

} // namespace

CDraftTableModel* NewSubstanceModel(CPracticeDraft& draft, QObject* parent)
{
    // The model belongs to the given parent, which deletes it; the order of the calls below is the
    // order of the columns.
    auto* m = new CRecordModel<CComponentes>(draft, PracticeSection::Substances, parent,
                                             [](auto& t) -> auto& { return t.components; });
    using S = CComponentes;
    m->Add({QStringLiteral("Id."), "id", -1, ColumnKind::Integer,
            QCoreApplication::translate("PracticeModels", "Número que identifica la sustancia en las recetas, reacciones e indicadores."), {}},
           GetMember<S>(&S::id), [](PracticeTables& t, S& s, const QVariant& v) {
               // Both ids are taken before the record is written, because the search below
               // compares the others with the old one.
               const int32_t from = s.id;
               const int32_t to = int32_t(v.toInt());
               // The recipes, reactions and indicators that name the substance follow it, unless
               // another substance shares the old or the new identifier (then they cannot tell
               // which one they meant).
               int sharing = 0;
               // `sharing` counts the substance itself, so 1 means the old id was its own alone;
               // `taken` looks only at the other substances, by address.
               bool taken = false;
               for (const CComponentes& c : t.components) {
                   sharing += c.id == from ? 1 : 0;
                   taken = taken || (c.id == to && &c != &s);
               }
               s.id = to;
               // Changing 5 to 9 with a single 5 and no 9 turns each reference to 5 into 9. With
               // two substances numbered 5, only this record changes. An old id of 0 is never
               // carried, since in references 0 means no substance, or the pH for an indicator.
               if (sharing != 1 || taken || from == 0)
                   return;
               // Changes a reference only if it held the old id. All places that refer to a
               // substance by id must pass through it below; a new kind of reference has to be
               // added there.
               const auto carry = [&](int32_t& ref) {
                   if (ref == from)
                       ref = to;
               };
               for (CReactivos& r : t.reagents)
                   for (CContenido& c : r.contents)
                       carry(c.component);
               for (CReacciones& x : t.reactions) {
                   for (int32_t& id : x.reactant)
                       carry(id);
                   for (int32_t& id : x.product)
                       carry(id);
                   carry(x.catalyst);
               }
               for (CIndicadores& ind : t.indicators)
                   carry(ind.component);
           });
    Member(*m, QCoreApplication::translate("PracticeModels", "Nombre"), "name", ColumnKind::Text, &S::name);
    // The formula and its rich text are written together in both branches. If only the plain text
    // changed, FormulaMarksOf would find them different and fall back to the usual marks.
    m->Add({QCoreApplication::translate("PracticeModels", "Fórmula"), "formula", -1, ColumnKind::Formula,
            QCoreApplication::translate("PracticeModels", "Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter "
                           "elegido a subíndice o superíndice."),
            {}},
           GetMember<S>(&S::formula), [](PracticeTables&, S& s, const QVariant& v) {
               // Text alone takes the usual subscripts; a list {text, marks} brings its own.
               if (v.typeId() == QMetaType::QVariantList) {
                   const QVariantList pair = v.toList();
                   s.formula = pair.value(0).toString().toStdString();
                   // The marks must be one for each byte of the formula, the form FormulaMarksOf
                   // gives out through FormulaMarksRole.
                   s.formulaRtf = FormulaRtf(s.formula, MarksFromVariant(pair.value(1)));
               } else {
                   s.formula = v.toString().toStdString();
                   s.formulaRtf = FormulaRtf(s.formula);
               }
           });
    Member(*m, QCoreApplication::translate("PracticeModels", "Masa molar (g/mol)"), "molarMass", ColumnKind::Real, &S::molarMass);
    Member(*m, QCoreApplication::translate("PracticeModels", "Densidad (g/ml)"), "density", ColumnKind::Real, &S::density);
    Member(*m, QCoreApplication::translate("PracticeModels", "Calor específico (cal/g·ºC)"), "specificHeat", ColumnKind::Real, &S::specificHeat,
           QCoreApplication::translate("PracticeModels", "0: no se conoce."));
    Member(*m, QCoreApplication::translate("PracticeModels", "Color"), "colour", ColumnKind::Colour, &S::colour);
    // The numbers are the stored states, so the labels may be reworded or reordered but must keep
    // their values.
    Member(*m, QCoreApplication::translate("PracticeModels", "Estado a 20 ºC"), "roomState", ColumnKind::Choice, &S::roomState, {}, {},
           Choices({{QCoreApplication::translate("PracticeModels", "Sólido"), 0}, {QCoreApplication::translate("PracticeModels", "Líquido"), 1}, {QCoreApplication::translate("PracticeModels", "Gas"), 2}}));
    Member(*m, QCoreApplication::translate("PracticeModels", "Fusión (ºC)"), "meltingPoint", ColumnKind::Real, &S::meltingPoint);
    Member(*m, QCoreApplication::translate("PracticeModels", "Ebullición (ºC)"), "boilingPoint", ColumnKind::Real, &S::boilingPoint);
    Member(*m, QCoreApplication::translate("PracticeModels", "Disociación (K)"), "dissociationK", ColumnKind::Real, &S::dissociationK,
           QCoreApplication::translate("PracticeModels", "-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil."));
    // Adds the name, count and charge of one ion, all closed while the substance does not
    // dissociate. The char pointers are the field names by which the draft's problems find these
    // columns.
    const auto ions = [&](const QString& which, const char* text, const char* count, const char* charge,
                          std::string S::*name, int32_t S::*n, int32_t S::*q) {
        Member(*m, which, text, ColumnKind::Text, name, {}, Dissociates);
        Member(*m, QCoreApplication::translate("PracticeModels", "%1 por fórmula").arg(which), count, ColumnKind::Integer, n, {}, Dissociates);
        Member(*m, QCoreApplication::translate("PracticeModels", "Carga del %1").arg(which.toLower()), charge, ColumnKind::Integer, q, {},
               Dissociates);
    };
    ions(QCoreApplication::translate("PracticeModels", "Catión"), "cation", "cationCount", "cationCharge", &S::cation, &S::cationCount,
         &S::cationCharge);
    ions(QCoreApplication::translate("PracticeModels", "Anión"), "anion", "anionCount", "anionCharge", &S::anion, &S::anionCount, &S::anionCharge);
    // This column has no rule, so it can always be edited; the other three points are open only
    // while Soluble holds.
    m->Add({QCoreApplication::translate("PracticeModels", "Solubilidad 1 (g/100 ml)"), "solubility1", -1, ColumnKind::Real,
            QCoreApplication::translate("PracticeModels", "Gramos que se disuelven en 100 ml de agua a la temperatura 1; 0: insoluble."), {}},
           GetMember<S>(&S::solubility1), SetSolubility(&S::solubility1));
    m->Add({QCoreApplication::translate("PracticeModels", "Temperatura 1 (ºC)"), "solubilityTemp1", -1, ColumnKind::Real, {}, {}},
           GetMember<S>(&S::solubilityTemp1), SetSolubility(&S::solubilityTemp1), &S::Soluble);
    m->Add({QCoreApplication::translate("PracticeModels", "Solubilidad 2 (g/100 ml)"), "solubility2", -1, ColumnKind::Real, {}, {}},
           GetMember<S>(&S::solubility2), SetSolubility(&S::solubility2), &S::Soluble);
    m->Add({QCoreApplication::translate("PracticeModels", "Temperatura 2 (ºC)"), "solubilityTemp2", -1, ColumnKind::Real, {}, {}},
           GetMember<S>(&S::solubilityTemp2), SetSolubility(&S::solubilityTemp2), &S::Soluble);
    // Open only for a cation "H+" or an anion "OH-", compared letter by letter. Stored constants
    // are not erased when the ion changes; the cell is merely closed.
    m->Add({QCoreApplication::translate("PracticeModels", "Constantes sucesivas"), "dissociationConstants", -1,
            ColumnKind::Text,
            QCoreApplication::translate("PracticeModels",
                                        "De un ácido con catión \"H+\" o una base con anión \"OH-\" de varios pasos: "
                                        "una constante por cada H+ u OH-, separadas por punto y coma (-1: paso "
                                        "fuerte). Vacío: vale la constante de disociación."),
            {}},
           [](const S& s) -> QVariant { return StepConstantsText(s.dissociationConstants); },
           [](PracticeTables&, S& s, const QVariant& v) {
               // Text that does not parse leaves the earlier constants in place, while an empty
               // text parses to an empty list and so clears them.
               if (auto k = ParseStepConstants(v.toString()))
                   s.dissociationConstants = std::move(*k);
           },
           [](const S& s) { return s.cation == "H+" || s.anion == "OH-"; });
    // A value above 0 also opens the ion columns, through Dissociates.
    Member(*m, QCoreApplication::translate("PracticeModels", "Producto de solubilidad (Ksp)"), "solubilityProduct",
           ColumnKind::Real, &S::solubilityProduct,
           QCoreApplication::translate("PracticeModels",
                                       "En mol/L, de una sal poco soluble que precipita y se redisuelve según el "
                                       "equilibrio; 0: la solubilidad en g/100 ml decide."));
    Member(*m, QCoreApplication::translate("PracticeModels", "Textura"), "texture", ColumnKind::Texture, &S::texture,
           QCoreApplication::translate("PracticeModels", "El dibujo con que se ve el sólido en los recipientes."));
    // The id is taken from the table as it stands before the insertion, so the new substance
    // shares it with no other.
    m->make = [](const PracticeTables& t) {
        CComponentes s = NewSubstance();
        s.id = NextId(t.components);
        return s;
    };
    // Water and molecular oxygen begin every practice.
    m->removable = [](int row) { return row >= 2; };
    return m;
}

CDraftTableModel* NewReagentModel(CPracticeDraft& draft, QObject* parent)
{
    // Holds the reagents themselves; the lines of their recipes are edited by CRecipeLineModel
    // over the same tables.
    auto* m = new CRecordModel<CReactivos>(draft, PracticeSection::Reagents, parent,
                                           [](auto& t) -> auto& { return t.reagents; });
    using R = CReactivos;
    Member(*m, QCoreApplication::translate("PracticeModels", "Nombre"), "name", ColumnKind::Text, &R::name);
    Member(*m, QCoreApplication::translate("PracticeModels", "Se mide en"), "liquid", ColumnKind::Choice, &R::liquid,
           QCoreApplication::translate("PracticeModels", "Un líquido se sirve en mililitros; un sólido, en gramos."), {},
           Choices({{QCoreApplication::translate("PracticeModels", "Sólido (gramos)"), 0}, {QCoreApplication::translate("PracticeModels", "Líquido (mililitros)"), 1}}));
    // This choice and the one before it also decide the unit in the header of the recipe's amount
    // column, see HeaderOf of the recipe lines.
    Member(*m, QCoreApplication::translate("PracticeModels", "Receta"), "absolute", ColumnKind::Choice, &R::absolute, {}, {},
           Choices({{QCoreApplication::translate("PracticeModels", "Por 1000 ml o 1000 g"), 0}, {QCoreApplication::translate("PracticeModels", "Tal cual"), 1}}));
    // A new reagent is a liquid with an empty recipe.
    m->make = [](const PracticeTables&) {
        CReactivos r;
        r.liquid = 1;
        return r;
    };
    return m;
}

CDraftTableModel* NewReactionModel(CPracticeDraft& draft, QObject* parent)
{
    auto* m = new CRecordModel<CReacciones>(draft, PracticeSection::Reactions, parent,
                                            [](auto& t) -> auto& { return t.reactions; });
    using X = CReacciones;
    Member(*m, QStringLiteral("Id."), "id", ColumnKind::Integer, &X::id);
    Member(*m, QCoreApplication::translate("PracticeModels", "Nombre"), "name", ColumnKind::Text, &X::name);
    // One list shared by the phase columns of all six slots.
    const QVariantList phases = Choices({{QCoreApplication::translate("PracticeModels", "Ionizado"), kSelectorIonised},
                                         {QCoreApplication::translate("PracticeModels", "Sólido"), kSelectorSolid},
                                         {QCoreApplication::translate("PracticeModels", "Líquido"), kSelectorLiquid},
                                         {QCoreApplication::translate("PracticeModels", "Gas"), kSelectorGas}});
    // Adds nine columns for one side of the reaction: coefficient, substance and phase for each of
    // its three slots. `key` is the base of the field names, so "reactant" also gives
    // "reactantCoef" and "reactantPhase", and the slot number goes with them.
    const auto side = [&](const QString& title, const std::string& key, std::array<int32_t, 3> X::*ids,
                          std::array<int32_t, 3> X::*coefs, std::array<int32_t, 3> X::*selectors) {
        for (int i = 0; i < 3; ++i) {
            // The slot and the member pointer are captured by value, because the getters live on
            // in the model long after this loop has ended.
            const auto get = [i](std::array<int32_t, 3> X::*a) {
                return [a, i](const X& x) -> QVariant { return (x.*a)[size_t(i)]; };
            };
            const auto set = [i](std::array<int32_t, 3> X::*a) {
                return [a, i](PracticeTables&, X& x, const QVariant& v) { (x.*a)[size_t(i)] = int32_t(v.toInt()); };
            };
            // The coefficient and phase of a slot are closed until it has a substance.
            const auto used = [ids, i](const X& x) { return (x.*ids)[size_t(i)] != 0; };
            // The coefficient stands before its substance so that a row reads like an equation.
            m->Add({QCoreApplication::translate("PracticeModels", "Coef. %1 %2").arg(title.toLower(), kReactionSlots[i]), key + "Coef", i,
                    ColumnKind::Integer, {}, {}},
                   get(coefs), set(coefs), used);
            // Choosing a substance for an empty slot gives it coefficient 1; emptying it, 0.
            m->Add({QStringLiteral("%1 %2").arg(title, kReactionSlots[i]), key, i, ColumnKind::Substance, {}, {}},
                   get(ids), [ids, coefs, i](PracticeTables&, X& x, const QVariant& v) {
                       // The old id is compared before it is overwritten. An empty slot given
                       // substance 4 gets coefficient 1; replacing 4 by 7 when the coefficient is
                       // 2 keeps the 2; choosing 0 sets it to 0. The phase is left as it was.
                       const int32_t id = int32_t(v.toInt());
                       if ((x.*ids)[size_t(i)] == 0 && id != 0 && (x.*coefs)[size_t(i)] == 0)
                           (x.*coefs)[size_t(i)] = 1;
                       if (id == 0)
                           (x.*coefs)[size_t(i)] = 0;
                       (x.*ids)[size_t(i)] = id;
                   });
            m->Add({QCoreApplication::translate("PracticeModels", "Fase %1 %2").arg(title.toLower(), kReactionSlots[i]), key + "Phase", i,
                    ColumnKind::Choice, {}, phases},
                   get(selectors), set(selectors), used);
        }
    };
    side(QCoreApplication::translate("PracticeModels", "Reactivo"), "reactant", &X::reactant, &X::reactantCoef, &X::reactantPhase);
    side(QCoreApplication::translate("PracticeModels", "Producto"), "product", &X::product, &X::productCoef, &X::productPhase);
    // A computed column: its field name is empty and its setter does nothing.
    m->Add({QCoreApplication::translate("PracticeModels", "Balance"), "", -1, ColumnKind::Balance, {}, {}},
           [d = &draft](const X& x) -> QVariant {
               // Worked out at each read from the current tables, so editing a substance's formula
               // shows here without a stored result to refresh. ReactionImbalance gives a text
               // only when the sides differ.
               const auto imbalance = ReactionImbalance(d->Tables(), x);
               return imbalance ? QCoreApplication::translate("PracticeModels", "No balanceada: %1").arg(QString::fromStdString(*imbalance))
                                : QCoreApplication::translate("PracticeModels", "Balanceada");
           },
           [](PracticeTables&, X&, const QVariant&) {});
    Member(*m, QCoreApplication::translate("PracticeModels", "Calor (kcal/mol)"), "heat", ColumnKind::Real, &X::heat,
           QCoreApplication::translate("PracticeModels", "Calor que desprende cada mol de avance; positivo calienta."));
    Member(*m, QCoreApplication::translate("PracticeModels", "Necesita temperatura"), "needsTemperature", ColumnKind::Flag, &X::needsTemperature);
    // Closed until the flag before it is set; the value is kept while it is closed.
    Member(*m, QCoreApplication::translate("PracticeModels", "Temperatura mínima (ºC)"), "minTemperature", ColumnKind::Real, &X::minTemperature, {},
           [](const X& x) { return x.needsTemperature != 0; });
    Member(*m, QCoreApplication::translate("PracticeModels", "Sin límite de avance"), "unlimited", ColumnKind::Flag, &X::unlimited);
    // The rule is the reverse of the flag's: a limit can be typed only when the advance is not
    // unlimited.
    Member(*m, QCoreApplication::translate("PracticeModels", "Avance máximo (mol/paso)"), "maxExtent", ColumnKind::Real, &X::maxExtent, {},
           [](const X& x) { return x.unlimited == 0; });
    Member(*m, QCoreApplication::translate("PracticeModels", "Equilibrio"), "equilibrium", ColumnKind::Flag, &X::equilibrium);
    Member(*m, QCoreApplication::translate("PracticeModels", "Constante de equilibrio"), "equilibriumK", ColumnKind::Real, &X::equilibriumK, {},
           [](const X& x) { return x.equilibrium != 0; });
    Member(*m, QCoreApplication::translate("PracticeModels", "Catalizador"), "catalyst", ColumnKind::Substance, &X::catalyst);
    // Needs a catalyst, so it is closed while that column holds 0.
    Member(*m, QCoreApplication::translate("PracticeModels", "Avance con catalizador (mol/paso)"), "catalystExtent", ColumnKind::Real,
           &X::catalystExtent, {}, [](const X& x) { return x.catalyst != 0; });
    Member(*m, QCoreApplication::translate("PracticeModels", "Energía de activación (kJ/mol)"), "activationEnergy",
           ColumnKind::Real, &X::activationEnergy,
           QCoreApplication::translate("PracticeModels",
                                       "El avance por paso se multiplica por el factor de Arrhenius respecto de 25 ºC "
                                       "(con 53 kJ/mol se duplica a 35 ºC); 0: no depende de la temperatura."));
    Member(*m, QCoreApplication::translate("PracticeModels", "Descripción"), "description", ColumnKind::Text, &X::description);
    Member(*m, QCoreApplication::translate("PracticeModels", "Marca reservada"), "reservedFlag", ColumnKind::Integer,
           &X::reservedFlag);
    m->make = [](const PracticeTables& t) {
        CReacciones x = NewReaction();
        x.id = NextId(t.reactions);
        return x;
    };
    return m;
}

CDraftTableModel* NewIndicatorModel(CPracticeDraft& draft, QObject* parent)
{
    auto* m = new CRecordModel<CIndicadores>(draft, PracticeSection::Indicators, parent,
                                             [](auto& t) -> auto& { return t.indicators; });
    using I = CIndicadores;
    Member(*m, QStringLiteral("Id."), "id", ColumnKind::Integer, &I::id);
    Member(*m, QCoreApplication::translate("PracticeModels", "Nombre"), "name", ColumnKind::Text, &I::name);
    // Id 0 is a real choice here, the pH, and not an absent substance.
    m->Add({QCoreApplication::translate("PracticeModels", "Sigue"), "component", -1, ColumnKind::Substance,
            QCoreApplication::translate("PracticeModels", "El pH del líquido o la concentración de una sustancia."), {}},
           GetMember<I>(&I::component), [](PracticeTables&, I& ind, const QVariant& v) {
               // Must be read before the component changes. From pH to a substance, the name "pH"
               // is cleared; from a substance back to pH, an empty name becomes "pH". Any other
               // name the teacher typed stays in both directions.
               const bool wasPh = ind.component == 0;
               ind.component = int32_t(v.toInt());
               // The variable's name follows the choice unless the teacher wrote one of their own.
               if (ind.component == 0 && ind.variable.empty())
                   ind.variable = "pH";
               else if (ind.component != 0 && wasPh && ind.variable == "pH")
                   ind.variable.clear();
           });
    Member(*m, QCoreApplication::translate("PracticeModels", "Variable"), "variable", ColumnKind::Text, &I::variable);
    Member(*m, QCoreApplication::translate("PracticeModels", "Valor inferior"), "lowValue", ColumnKind::Real, &I::lowValue);
    Member(*m, QCoreApplication::translate("PracticeModels", "Color por debajo"), "lowColour", ColumnKind::Colour, &I::lowColour);
    Member(*m, QCoreApplication::translate("PracticeModels", "Valor superior"), "highValue", ColumnKind::Real, &I::highValue);
    Member(*m, QCoreApplication::translate("PracticeModels", "Color por encima"), "highColour", ColumnKind::Colour, &I::highColour);
    // Hands over low value, low colour, high value and high colour, in that order, for the view to
    // draw. Like the balance it is computed, so its setter does nothing.
    m->Add({QCoreApplication::translate("PracticeModels", "Vire"), "", -1, ColumnKind::Strip,
            QCoreApplication::translate("PracticeModels", "El color del indicador a lo largo de su intervalo."), {}},
           [](const I& ind) -> QVariant {
               return QVariantList{ind.lowValue, ind.lowColour, ind.highValue, ind.highColour};
           },
           [](PracticeTables&, I&, const QVariant&) {});
    // Both ends start colourless, so a new indicator shows no colour change until the teacher
    // picks one.
    m->make = [](const PracticeTables& t) {
        CIndicadores ind = NewIndicator();
        ind.id = NextId(t.indicators);
        ind.lowColour = ind.highColour = kColourless;
        ind.highValue = 1;
        return ind;
    };
    return m;
}

CDraftTableModel* NewAnswerModel(CPracticeDraft& draft, QObject* parent)
{
    auto* m = new CRecordModel<PracticeAnswer>(draft, PracticeSection::Answers, parent,
                                               [](auto& t) -> auto& { return t.answers; });
    using A = PracticeAnswer;
    Member(*m, QCoreApplication::translate("PracticeModels", "Respuesta"), "name", ColumnKind::Text, &A::name,
           QCoreApplication::translate("PracticeModels", "Lo que el alumno entrega, p. ej. «Concentración del problema»."));
    Member(*m, QCoreApplication::translate("PracticeModels", "Unidad"), "unit", ColumnKind::Text, &A::unit);
    Member(*m, QCoreApplication::translate("PracticeModels", "Tolerancia"), "tolerance", ColumnKind::Real, &A::tolerance);
    Member(*m, QCoreApplication::translate("PracticeModels", "En %"), "relative", ColumnKind::Flag, &A::relative,
           QCoreApplication::translate("PracticeModels", "Marcada: la tolerancia es un porcentaje del valor esperado; "
                                                          "sin marcar, está en la unidad de la respuesta."));
    // The expected value comes from a reagent's unknown line unless a fixed one is given. While a
    // fixed value is set, the reagent and factor are closed but keep their contents.
    const auto fromSample = [](const A& a) { return !a.value; };
    Member(*m, QCoreApplication::translate("PracticeModels", "Reactivo problema"), "unknown", ColumnKind::Text, &A::unknown,
           QCoreApplication::translate("PracticeModels", "El nombre del reactivo cuya línea problema da el valor esperado."),
           fromSample);
    Member(*m, QCoreApplication::translate("PracticeModels", "Factor"), "factor", ColumnKind::Real, &A::factor,
           QCoreApplication::translate("PracticeModels", "El valor esperado es la cantidad sorteada por este factor."),
           fromSample);
    // The column is text although it holds a number, because an empty cell has a meaning: no fixed
    // value. As a Real column it would show a missing value as 0.
    m->Add({QCoreApplication::translate("PracticeModels", "Valor fijo"), "value", -1, ColumnKind::Text,
            QCoreApplication::translate("PracticeModels", "En vez del reactivo problema, un valor esperado igual para "
                                                           "todos; vacío: ninguno."),
            {}},
           [](const A& a) -> QVariant { return a.value ? NumberText(*a.value) : QString(); },
           [](PracticeTables&, A& a, const QVariant& v) {
               // Blank text removes the fixed value, which opens the reagent and factor columns
               // again. Text that is not a number changes nothing.
               const QString text = v.toString().trimmed();
               if (text.isEmpty())
                   a.value.reset();
               else if (const std::optional<double> number = ParseNumber(text))
                   a.value = *number;
           });
    m->make = [](const PracticeTables& t) {
        PracticeAnswer a;
        a.tolerance = 2;
        // Suggests the first reagent that has an unknown line; once a name is found, the later
        // ones are passed over. With no such line the name stays empty for the teacher to fill in.
        for (const CReactivos& r : t.reagents)
            for (const CContenido& c : r.contents)
                if (c.unknown && a.unknown.empty())
                    a.unknown = r.name;
        return a;
    };
    return m;
}

// --- Recipe lines ----------------------------------------------------------

CRecipeLineModel::CRecipeLineModel(CPracticeDraft& draft, QObject* parent)
    : CDraftTableModel(draft, PracticeSection::Reagents, parent)
{
    // In the order of RecipeColumn.
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Sustancia"), "component", -1, ColumnKind::Substance, {}, {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Cantidad (mol)"), "moles", -1, ColumnKind::Real, {}, {}});
    // A line may be each student's unknown: its amount is drawn in the range for every variant.
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Problema"), "unknown", -1, ColumnKind::Flag,
                        QCoreApplication::translate("PracticeModels", "La cantidad de esta línea se sortea para cada alumno "
                                                                       "entre el mínimo y el máximo."),
                        {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Mínimo"), "unknown.min", -1, ColumnKind::Real, {}, {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Máximo"), "unknown.max", -1, ColumnKind::Real, {}, {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Disuelto"), "dissolved", -1, ColumnKind::Flag,
                        QCoreApplication::translate("PracticeModels", "Un sólido que ya está disuelto en el líquido del reactivo"), {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Masa (g)"), "mass", -1, ColumnKind::Real, {}, {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Volumen (ml)"), "volume", -1, ColumnKind::Real, {}, {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Moles de anión"), "anionMoles", -1, ColumnKind::Real, {}, {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Moles de catión"), "cationMoles", -1, ColumnKind::Real, {}, {}});
    columns_.push_back({QCoreApplication::translate("PracticeModels", "Nombre"), "name", -1, ColumnKind::Text,
                        QCoreApplication::translate("PracticeModels", "El nombre de la línea; al elegir la sustancia toma el suyo"), {}});
}

namespace {

// These numbers are positions in `columns_`, so a column added, removed or moved in the
// constructor needs the same change here. HeaderOf uses the plain number 1 for kMoles and has to
// follow too.
enum RecipeColumn { kComponent, kMoles, kUnknown, kUnknownMin, kUnknownMax, kDissolved, kMass, kVolume, kAnionMoles,
                    kCationMoles, kName };

} // namespace

// Another reagent means other rows altogether, hence the reset, and perhaps another unit in the
// amount header. An index that names no reagent is accepted and leaves the table empty.
void CRecipeLineModel::SetReagent(int reagent)
{
    beginResetModel();
    reagent_ = reagent;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Looked up again at each call, since an edit or an undo can move or remove the reagents. The
// pointer must not be kept across a change of the draft.
const CReactivos* CRecipeLineModel::Current() const
{
    const auto& reagents = Draft().Tables().reagents;
    return reagent_ >= 0 && reagent_ < int(reagents.size()) ? &reagents[size_t(reagent_)] : nullptr;
}

int CRecipeLineModel::rowCount(const QModelIndex& parent) const
{
    const CReactivos* r = Current();
    return parent.isValid() || !r ? 0 : int(r->contents.size());
}

// Only the amount column has a header of its own. With `absolute` at 0 the amounts are per 1000 ml
// for a liquid or per 1000 g for a solid; otherwise, or with no reagent chosen, they are plain
// moles.
QString CRecipeLineModel::HeaderOf(int column) const
{
    if (column != 1)
        return CDraftTableModel::HeaderOf(column);
    const CReactivos* r = Current();
    if (!r || r->absolute != 0)
        return QCoreApplication::translate("PracticeModels", "Cantidad (mol)");
    return r->liquid != 0 ? QCoreApplication::translate("PracticeModels", "Cantidad (mol por 1000 ml)") : QCoreApplication::translate("PracticeModels", "Cantidad (mol por 1000 g)");
}

// Needs a current reagent. That holds for calls through data, because rowCount is 0 without one
// and the index is refused first.
QVariant CRecipeLineModel::Get(int row, int column) const
{
    const CContenido& c = Current()->contents[size_t(row)];
    switch (column) {
    case kComponent: return c.component;
    case kMoles: return c.moles;
    case kUnknown: return c.unknown ? 1 : 0;
    // An invalid variant, not 0, tells that the line has no range.
    case kUnknownMin: return c.unknown ? QVariant(c.unknown->min) : QVariant();
    case kUnknownMax: return c.unknown ? QVariant(c.unknown->max) : QVariant();
    case kDissolved: return c.dissolved;
    case kMass: return c.mass;
    case kVolume: return c.volume;
    case kAnionMoles: return c.anionMoles;
    case kCationMoles: return c.cationMoles;
    case kName: return QString::fromStdString(c.name);
    default: return {};
    }
}

bool CRecipeLineModel::Applies(int row, int column) const
{
    // Minimum and maximum have a meaning only for a line marked as unknown; the other columns
    // always apply.
    return (column != kUnknownMin && column != kUnknownMax) || Current()->contents[size_t(row)].unknown.has_value();
}

void CRecipeLineModel::Set(PracticeTables& t, int row, int column, const QVariant& value)
{
    // Reached through the tables given by Change, because those from Current are const.
    CContenido& c = t.reagents[size_t(reagent_)].contents[size_t(row)];
    switch (column) {
    case kComponent: {
        // A recipe line is named after its substance.
        c.component = int32_t(value.toInt());
        // An id that no substance has gives a null pointer here, and the line's name is then
        // emptied. A name typed earlier is replaced whenever the substance is chosen again.
        const CComponentes* s = t.Substance(t.FindSubstance(c.component));
        c.name = s ? s->name : std::string();
        return;
    }
    case kMoles: c.moles = value.toDouble(); return;
    case kUnknown:
        // Made an unknown, the line's amount ±20 % is a range to start from.
        if (value.toInt() == 0)
            c.unknown.reset();
        else if (!c.unknown)
            c.unknown = UnknownRange{c.moles * 0.8, c.moles * 1.2};
        // A line of 0.5 mol starts with the range 0.4 to 0.6. Marking a line that is already
        // unknown keeps its range; unmarking discards it, so marking it again starts from the
        // amount.
        return;
    case kUnknownMin:
    case kUnknownMax:
        // The range exists only for an unknown line, so it is tested before either end is written.
        if (c.unknown)
            (column == kUnknownMin ? c.unknown->min : c.unknown->max) = value.toDouble();
        return;
    // Stored as 0 or 1 whatever non-zero number arrives.
    case kDissolved: c.dissolved = value.toInt() != 0 ? 1 : 0; return;
    case kMass: c.mass = value.toDouble(); return;
    case kVolume: c.volume = value.toDouble(); return;
    case kAnionMoles: c.anionMoles = value.toDouble(); return;
    case kCationMoles: c.cationMoles = value.toDouble(); return;
    case kName: c.name = value.toString().toStdString(); return;
    default: return;
    }
}

int CRecipeLineModel::AddRow(int row)
{
    // With no reagent there is no recipe to add to; -1 tells the caller that no line was made.
    if (!Current())
        return -1;
    // Same rule as for the other tables: after the given line, or at the end for a negative row.
    const int at = row < 0 ? rowCount() : row + 1;
    const int reagent = reagent_;
    Draft().Change(QCoreApplication::translate("PracticeModels", "Agregar línea"), [&](PracticeTables& t) {
        auto& lines = t.reagents[size_t(reagent)].contents;
        // The new line is blank; choosing its substance later gives it a name through Set.
        lines.insert(lines.begin() + at, CContenido{});
    });
    return at;
}

void CRecipeLineModel::RemoveRow(int row)
{
    // Nothing reaches the draft when there is no reagent or the row is outside its recipe, so no
    // empty edit is recorded.
    if (!Current() || row < 0 || row >= rowCount())
        return;
    const int reagent = reagent_;
    Draft().Change(QCoreApplication::translate("PracticeModels", "Quitar línea"), [&](PracticeTables& t) {
        auto& lines = t.reagents[size_t(reagent)].contents;
        lines.erase(lines.begin() + row);
    });
}

} // namespace korvo
