/*
 * Puts the state of a bench piece into Spanish phrases and works out which changes of state
 * deserve a notice. PieceStateDescription asks KindOf for the kind and hands the piece to the
 * matching builder, which gathers phrases in a list and joins them with commas. ConditionOf
 * condenses a vessel into a few facts that ContentsText also speaks, so descriptions and notices
 * agree. ChangeNotices compares two such conditions, which the caller must have taken from the
 * same piece at two moments. Nothing is stored here between calls.
 */
#include "bench/PieceDescription.h"

#include <QColor>
#include <QCoreApplication>

#include <cmath>

#include "bench/BenchList.h"
#include "bench/SimulationClock.h"
#include "equipment/CRecipiente.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "model/CIndicadores.h"
#include "model/NumberText.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

// Less than this is nothing (mL, mol).
constexpr double kTrace = 1e-6;

// A figure with at most `decimals` decimals and no trailing zeros: "100", "12.5".
QString Figure(double value, int decimals = 2)
{
    // The precision is built into the format string: two decimals give "%.2f", and 12.5 comes out
    // as "12.50" before trimming.
    QString text = QString::fromStdString(FormatNumber(("%." + std::to_string(decimals) + "f").c_str(), value));
    // Trimming is limited to text with a decimal point. Without this test 100 at zero decimals
    // would lose its own zeros and read "1".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // When all the decimals were zeros the point is left over: "100.00" has become "100." by
        // now.
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// Uses the accessible name, so a label is spoken inside the quotation marks and tells apart two
// pieces of the same type.
QString Quoted(const CEquipo& piece)
{
    return QStringLiteral("«%1»").arg(PieceAccessibleName(piece));
}

// "agua", "agua y cloruro de sodio", "agua, etanol y cloruro de sodio".
QString JoinNames(const QStringList& names)
{
    // Covers the empty list, which gives an empty text, and the single name, which needs no
    // conjunction; names.back() below needs at least one element.
    if (names.size() <= 1)
        return names.join(QString());
    // "y" becomes "e" before the sound i: "agua e hidróxido de sodio".
    const QString last = names.back().toLower();
    // The exceptions start with a glide rather than a plain i sound, so "hielo" keeps "y" while
    // "hidróxido" takes "e". The last name is lowercased first so that a capital does not change
    // the outcome.
    const bool iSound = (last.startsWith(QLatin1Char('i')) || last.startsWith(QStringLiteral("hi"))) &&
                        !last.startsWith(QStringLiteral("hie")) && !last.startsWith(QStringLiteral("ia")) &&
                        !last.startsWith(QStringLiteral("io"));
    return (iSound ? QCoreApplication::translate("PieceDescription", "%1 e %2")
                   : QCoreApplication::translate("PieceDescription", "%1 y %2"))
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.back());
}

// The substances of a phase that are there, the solvent first.
QStringList SubstanceNames(const CFase& phase, const PracticeTables& tables)
{
    QStringList names;
    auto add = [&](const CContenido& c) {
        // Written as a negated comparison so that a NaN amount is dropped too, not just traces.
        if (!(c.moles > kTrace))
            return;
        // A component number the tables do not know gives null and is passed over silently.
        if (const CComponentes* s = tables.Substance(c.component)) {
            // Frozen water is ice.
            const QString name = phase.state == kSolid && c.component == kWater
                                     ? QCoreApplication::translate("PieceDescription", "hielo")
                                     : QString::fromStdString(s->name);
            // Each name appears once, even when several contents resolve to the same one or the
            // solvent is also among the contents.
            if (!names.contains(name))
                names << name;
        }
    };
    // A phase may have no solvent; its other contents are still listed.
    if (phase.solvent != nullptr)
        add(*phase.solvent);
    for (const CContenido& c : phase.contents)
        add(c);
    return names;
}

QStringList IndicatorNames(const CFase& phase, const PracticeTables& tables)
{
    QStringList names;
    // The list holds indicator numbers. Unknown ones are skipped and repeated ones are named once.
    for (int32_t i : phase.indicatorList)
        if (const CIndicadores* indicator = tables.Indicator(i)) {
            const QString name = QString::fromStdString(indicator->name);
            if (!names.contains(name))
                names << name;
        }
    return names;
}

// "100 ml de agua con fenolftaleína, 2 g de sólido (cloruro de sodio), 20 ºC, incolora,
// hierve, lleno", "vacío, 20 ºC", or "2 g de sólido (cloruro de sodio), 180 ºC, se ha
// quedado seco".
QString ContentsText(const CRecipiente& vessel, const PracticeTables& tables)
{
    QStringList parts;
    const CFase& liquid = vessel.solution.liquid;
    const CFase& solid = vessel.solution.solid;
    // Liquid counts by its volume, with the same threshold as ConditionOf, so the amount and the
    // colour are given or omitted together.
    const bool hasLiquid = liquid.volume > kTrace;
    if (hasLiquid) {
        QString text = QCoreApplication::translate("PieceDescription", "%1 ml de %2")
                           .arg(Figure(liquid.volume), JoinNames(SubstanceNames(liquid, tables)));
        const QStringList indicators = IndicatorNames(liquid, tables);
        if (!indicators.isEmpty())
            text += QCoreApplication::translate("PieceDescription", " con %1").arg(JoinNames(indicators));
        parts << text;
    }
    // Whether there is a solid is decided by its substances, not by its mass: one of them above
    // the trace amount is enough for the phrase, and the mass is then that of the whole phase.
    const QStringList solids = SubstanceNames(solid, tables);
    if (!solids.isEmpty())
        parts << QCoreApplication::translate("PieceDescription", "%1 g de sólido (%2)")
                     .arg(Figure(solid.mass), JoinNames(solids));
    // This test has to come before the temperature is added, since that phrase is given even for
    // an empty vessel and the list would no longer be empty.
    if (parts.isEmpty())
        parts << QCoreApplication::translate("PieceDescription", "vacío");
    parts << QCoreApplication::translate("PieceDescription", "%1 ºC").arg(Figure(vessel.solution.temperature, 0));
    // The same facts whose change is announced.
    const PieceCondition condition = ConditionOf(vessel, tables);
    if (!condition.colour.isEmpty())
        parts << condition.colour;
    if (condition.boiling)
        parts << QCoreApplication::translate("PieceDescription", "hierve");
    if (condition.full)
        parts << QCoreApplication::translate("PieceDescription", "lleno");
    if (condition.dry)
        parts << QCoreApplication::translate("PieceDescription", "se ha quedado seco");
    return parts.join(QStringLiteral(", "));
}

// The heat source that heats (or cools) `vessel`, or null.
const CEquipo* SourceHeating(const CEquipo& vessel, const CBenchList& bench)
{
    // The link is sought from the source's side: each heat source is asked which vessel it serves,
    // and the answer is compared by address. The first match in bench order is returned.
    for (const auto& p : bench)
        if (p->GetCategory() == EquipmentCategory::HeatSource && HeatedVessel(bench, *p) == &vessel)
            return p.get();
    return nullptr;
}

QString ReadingText(const InstrumentReading& r)
{
    if (!r.value)
        return QCoreApplication::translate("PieceDescription", "sin lectura");
    switch (r.quantity) {
    case Quantity::Temperature:
        return QCoreApplication::translate("PieceDescription", "%1 ºC").arg(Figure(*r.value, 1));
    case Quantity::PH: return QCoreApplication::translate("PieceDescription", "pH %1").arg(Figure(*r.value));
    case Quantity::Conductivity:
        return QCoreApplication::translate("PieceDescription", "%1 mol/L de iones")
            .arg(QString::fromStdString(FormatNumber("%.3g", *r.value)));
    // Up to four decimals, trimmed by Figure: 12.5 g reads "12.5 g", not "12.5000 g".
    case Quantity::Mass: return QCoreApplication::translate("PieceDescription", "%1 g").arg(Figure(*r.value, 4));
    }
    return {};
}

// Contents come first, then the mounted parts, then the heat source; the last two are left out
// when there are none.
QString VesselDescription(const CRecipiente& vessel, const PracticeTables& tables, const CBenchList& bench)
{
    QStringList parts{ContentsText(vessel, tables)};
    QStringList mounted;
    for (const CEquipo* part : MountedParts(vessel))
        mounted << PieceAccessibleName(*part);
    if (!mounted.isEmpty())
        parts << QCoreApplication::translate("PieceDescription", "con %1 montado").arg(JoinNames(mounted));
    // An ice bath surrounds the vessel, so the wording is "dentro de"; on the other sources the
    // vessel stands "sobre".
    if (const CEquipo* source = SourceHeating(vessel, bench))
        parts << (source->typeCode == code::kBanoHielo
                      ? QCoreApplication::translate("PieceDescription", "dentro de %1").arg(Quoted(*source))
                      : QCoreApplication::translate("PieceDescription", "sobre %1").arg(Quoted(*source)));
    return parts.join(QStringLiteral(", "));
}

QString BuretteDescription(const CRecipiente& burette, const PracticeTables& tables, const CBenchList& bench)
{
    QStringList parts{ContentsText(burette, tables)};
    parts << QCoreApplication::translate("PieceDescription", "entregados %1 ml").arg(Figure(burette.deliveredVolume));
    // The receiver is looked up afresh from the positions on the bench each time, and with none
    // beneath the phrase is left out.
    if (const CRecipiente* receiver = CBureta::FindReceiver(bench.Items(), burette))
        parts << QCoreApplication::translate("PieceDescription", "sobre %1").arg(Quoted(*receiver));
    return parts.join(QStringLiteral(", "));
}

QString PipetteDescription(const CRecipiente& pipette, const PracticeTables& tables, const CBenchList& bench)
{
    QStringList parts{ContentsText(pipette, tables)};
    if (const CRecipiente* below = FindBelow(bench, pipette))
        parts << QCoreApplication::translate("PieceDescription", "sobre %1").arg(Quoted(*below));
    return parts.join(QStringLiteral(", "));
}

// A part is described by where it is mounted and what has collected in it; the liquid is given as
// a volume without naming its substances.
QString MountedPartDescription(const CAccesorio& part, const PracticeTables& tables)
{
    QStringList parts;
    if (part.carrier != nullptr)
        parts << QCoreApplication::translate("PieceDescription", "montado en %1").arg(Quoted(*part.carrier));
    else
        parts << QCoreApplication::translate("PieceDescription", "sin montar");
    // The distillation head's thermometer reads the flask.
    if (part.typeCode == code::kCabezaDestilacion && part.carrier != nullptr)
        parts << QCoreApplication::translate("PieceDescription", "termómetro: %1 ºC")
                     .arg(Figure(part.carrier->solution.temperature, 0));
    if (part.solution.liquid.volume > kTrace)
        parts << QCoreApplication::translate("PieceDescription", "%1 ml de líquido").arg(Figure(part.solution.liquid.volume));
    return parts.join(QStringLiteral(", "));
}

QString InstrumentDescription(const CInstrumento& instrument, const CBenchList& bench)
{
    QStringList parts;
    // An instrument that returns no reading contributes no phrase, whereas a reading without a
    // value is spoken as "lectura: sin lectura".
    if (const std::optional<InstrumentReading> r = instrument.Reading())
        parts << QCoreApplication::translate("PieceDescription", "lectura: %1").arg(ReadingText(*r));
    // A stir position of zero or more means the rod is moving; a negative one means it is at rest.
    if (const auto* rod = dynamic_cast<const CAgitador*>(&instrument))
        parts << (rod->stirPosition >= 0 ? QCoreApplication::translate("PieceDescription", "agitando")
                                         : QCoreApplication::translate("PieceDescription", "en reposo"));
    if (const auto* lid = dynamic_cast<const CTapaCalorimetro*>(&instrument)) {
        if (lid->measuredVessel != nullptr)
            parts << QCoreApplication::translate("PieceDescription", "sobre %1").arg(Quoted(*lid->measuredVessel));
    } else if (const CRecipiente* vessel = FindContaining(bench, instrument)) {
        // A balance holds the vessel on its pan, so it "weighs" it; the other instruments are "in"
        // it.
        parts << (instrument.typeCode == code::kBalanza
                      ? QCoreApplication::translate("PieceDescription", "pesa %1").arg(Quoted(*vessel))
                      : QCoreApplication::translate("PieceDescription", "en %1").arg(Quoted(*vessel)));
    } else {
        parts << QCoreApplication::translate("PieceDescription", "fuera de todo recipiente");
    }
    return parts.join(QStringLiteral(", "));
}

QString HeatSourceDescription(const CFuenteCalor& source, const CBenchList& bench)
{
    QStringList parts;
    // A plate at level 0 is off and the others give their level out of five. The burner is always
    // spoken of as lit, and a source of another type, such as the ice bath, gets no phrase about
    // its state.
    if (const auto* plate = dynamic_cast<const CParrilla*>(&source))
        parts << (plate->level == 0 ? QCoreApplication::translate("PieceDescription", "apagada")
                                    : QCoreApplication::translate("PieceDescription", "nivel %1 de 5").arg(plate->level));
    else if (source.typeCode == code::kMechero)
        parts << QCoreApplication::translate("PieceDescription", "encendido");
    const bool iceBath = source.typeCode == code::kBanoHielo;
    // The opposite direction of SourceHeating, through the same HeatedVessel, so the source's and
    // the vessel's descriptions agree on who stands where.
    if (const CEquipo* on = HeatedVessel(bench, source))
        parts << (iceBath ? QCoreApplication::translate("PieceDescription", "con %1 dentro").arg(Quoted(*on))
                          : QCoreApplication::translate("PieceDescription", "con %1 encima").arg(Quoted(*on)));
    else
        parts << QCoreApplication::translate("PieceDescription", "sin recipiente");
    return parts.join(QStringLiteral(", "));
}

} // namespace

// The class tests must come before the category, which has no value of its own for burettes,
// pipettes or mounted parts. The descriptions and ConditionOf both depend on this order.
PieceKind KindOf(const CEquipo& piece)
{
    if (dynamic_cast<const CBureta*>(&piece) != nullptr)
        return PieceKind::Burette;
    if (dynamic_cast<const CPipeta*>(&piece) != nullptr)
        return PieceKind::Pipette;
    if (dynamic_cast<const CAccesorio*>(&piece) != nullptr)
        return PieceKind::MountedPart;
    switch (piece.GetCategory()) {
    case EquipmentCategory::Vessel: return PieceKind::Vessel;
    case EquipmentCategory::HeatSource: return PieceKind::HeatSource;
    // Leaves the switch for the common return below, which also serves as the fallback.
    case EquipmentCategory::Instrument: break;
    }
    return PieceKind::Instrument;
}

// The bare display name for a piece without a label; otherwise the label follows it. Notices and
// quoted references are built on this text.
QString PieceAccessibleName(const CEquipo& piece)
{
    const QString name = QString::fromStdString(piece.GetDisplayName());
    if (piece.label.empty())
        return name;
    return QCoreApplication::translate("PieceDescription", "%1, rótulo %2").arg(name, QString::fromStdString(piece.label));
}

QString PieceStateDescription(const CEquipo& piece, const PracticeTables& tables, const CBenchList& bench)
{
    switch (KindOf(piece)) {
    // The result of AsVessel is dereferenced untested, here and for the pipette, so it must be
    // non-null for both classes.
    case PieceKind::Burette: return BuretteDescription(*AsVessel(&piece), tables, bench);
    case PieceKind::Pipette: return PipetteDescription(*AsVessel(&piece), tables, bench);
    // KindOf has just made the same cast successfully, so the reference form, which throws on
    // failure, cannot throw here.
    case PieceKind::MountedPart: return MountedPartDescription(dynamic_cast<const CAccesorio&>(piece), tables);
    case PieceKind::Vessel:
        // This kind comes from the category and not from the class, so the pointer is tested, and
        // a mismatch gives an empty text. The two cases below do likewise.
        if (const CRecipiente* vessel = AsVessel(&piece))
            return VesselDescription(*vessel, tables, bench);
        return {};
    case PieceKind::Instrument:
        if (const auto* instrument = dynamic_cast<const CInstrumento*>(&piece))
            return InstrumentDescription(*instrument, bench);
        return {};
    case PieceKind::HeatSource:
        if (const auto* source = dynamic_cast<const CFuenteCalor*>(&piece))
            return HeatSourceDescription(*source, bench);
        return {};
    }
    return {};
}

QString ColourWord(Colour colour)
{
    // The marker for "no colour" is tested before the bytes are taken apart, as it is not meant to
    // be read as red, green and blue.
    if (colour == kColourless)
        return QCoreApplication::translate("PieceDescription", "incolora");
    // Red sits in the lowest byte and blue in the third: 0x0000FF is pure red.
    const QColor c(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    const double s = c.hsvSaturationF();
    const double v = c.valueF();
    const double l = c.lightnessF();
    // Too little saturation or too dark for a hue to mean anything. Achromatic colours have
    // saturation 0 and end here, so the hue below is never the -1 that Qt gives them.
    if (s < 0.15 || v < 0.12) {
        // The tests run from black through the lightest down to grey. White (255, 255, 255) has
        // lightness 1 and is called "incolora", (200, 200, 200) with about 0.78 is "blanca", and
        // (128, 128, 128) is "gris".
        if (v < 0.2)
            return QCoreApplication::translate("PieceDescription", "negra");
        if (l > 0.9)
            return QCoreApplication::translate("PieceDescription", "incolora");
        if (l > 0.75)
            return QCoreApplication::translate("PieceDescription", "blanca");
        return QCoreApplication::translate("PieceDescription", "gris");
    }
    const int h = c.hsvHue();
    // Pale reds and magentas are pink.
    const bool pale = s < 0.6 && v > 0.7;
    // Red lies across the zero of the colour circle, hence the two ranges joined by "or". Pure red
    // has saturation 1 and is "roja"; (255, 150, 150) has about 0.41 at full value and is "rosa".
    if (h < 15 || h >= 345)
        return pale ? QCoreApplication::translate("PieceDescription", "rosa")
                    : QCoreApplication::translate("PieceDescription", "roja");
    // Brown is dark orange: (139, 69, 19) has hue 25 and value about 0.55, so it is "marrón",
    // while (255, 165, 0) at full value is "naranja".
    if (h < 45)
        return v < 0.6 ? QCoreApplication::translate("PieceDescription", "marrón")
                       : QCoreApplication::translate("PieceDescription", "naranja");
    // From here each test gives just the upper limit of its band, the lower one being the limit of
    // the test before, so the order must stay ascending.
    if (h < 70)
        return QCoreApplication::translate("PieceDescription", "amarilla");
    if (h < 165)
        return QCoreApplication::translate("PieceDescription", "verde");
    if (h < 200)
        return QCoreApplication::translate("PieceDescription", "turquesa");
    if (h < 260)
        return QCoreApplication::translate("PieceDescription", "azul");
    if (h < 290)
        return QCoreApplication::translate("PieceDescription", "violeta");
    // What remains is hue 290 to 344, called pink however strong or dark it is.
    return QCoreApplication::translate("PieceDescription", "rosa");
}

PieceCondition ConditionOf(const CEquipo& piece, const PracticeTables& tables)
{
    PieceCondition condition;
    const CRecipiente* vessel = AsVessel(&piece);
    // Other pieces and mounted parts keep the default condition, so two of them compared in
    // ChangeNotices produce no notice.
    if (vessel == nullptr || KindOf(piece) == PieceKind::MountedPart)
        return condition;
    const CFase& liquid = vessel->solution.liquid;
    const bool hasLiquid = liquid.volume > kTrace;
    // The colour stays empty without liquid, and ChangeNotices relies on that to recognise liquid
    // that has just come or gone.
    if (hasLiquid)
        condition.colour = ColourWord(PhaseColour(tables, liquid).colour);
    condition.boiling = hasLiquid && vessel->solution.boilIntensity > 0;
    // Full means that not even one more drop fits, rather than a free room of exactly zero, which
    // computed volumes might never reach.
    condition.full = hasLiquid && vessel->FreeRoom() < kDropVolume;
    // Reported for burettes alone; any other vessel without liquid leaves this false and raises no
    // "se vació".
    condition.empty = KindOf(piece) == PieceKind::Burette && !hasLiquid;
    // The boiled-dry mark counts only while there is no liquid, so adding some ends the condition
    // even if the mark is still set.
    condition.dry = !hasLiquid && vessel->boiledDry;
    return condition;
}

// Each notice marks a transition, so a state that lasts is announced once and not at every
// comparison. Boiling is announced when it starts and when it ends; full, empty and dry only when
// they begin.
QStringList ChangeNotices(const CEquipo& piece, const PieceCondition& before, const PieceCondition& now)
{
    QStringList notices;
    const QString name = PieceAccessibleName(piece);
    // A colour that comes or goes with the liquid itself is no change of colour.
    if (!before.colour.isEmpty() && !now.colour.isEmpty() && before.colour != now.colour)
        notices << QCoreApplication::translate("PieceDescription", "%1: ahora %2").arg(name, now.colour);
    if (now.boiling && !before.boiling)
        notices << QCoreApplication::translate("PieceDescription", "%1: empieza a hervir").arg(name);
    if (!now.boiling && before.boiling)
        notices << QCoreApplication::translate("PieceDescription", "%1: deja de hervir").arg(name);
    if (now.empty && !before.empty)
        notices << QCoreApplication::translate("PieceDescription", "%1: se vació").arg(name);
    if (now.full && !before.full)
        notices << QCoreApplication::translate("PieceDescription", "%1: está lleno").arg(name);
    if (now.dry && !before.dry)
        notices << QCoreApplication::translate("PieceDescription", "%1: se ha quedado seco").arg(name);
    return notices;
}

} // namespace korvo
