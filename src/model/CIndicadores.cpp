#include "model/CIndicadores.h"

#include "model/CFase.h"
#include "model/PracticeTables.h"

namespace korvo {

namespace {

// Truncates a computed channel toward zero. A mean or blend of equal
// channels must give that channel back, so the last bits of floating-point
// rounding (254 × Σw ÷ Σw coming out as 253.99999999999997) are forgiven
// before truncating. Channels stay within a byte whatever the data.
int Truncate(double v)
{
    v += 1e-7;
    if (!(v > 0))
        return 0;
    return v >= 255 ? 255 : int(v);
}

} // namespace

Colour IndicatorColour(const PracticeTables& tables, const CIndicadores& indicator, const CFase& phase)
{
    double v;
    if (indicator.component < 0) {
        v = phase.PH(tables);
    } else {
        // A phase without volume has no concentration: the value is 0.
        const double litres = phase.volume * 0.001;
        v = litres > 0 ? phase.MolesOf(indicator.component) / litres : 0.0;
    }
    return IndicatorColourAt(indicator, v);
}

Colour IndicatorColourAt(const CIndicadores& indicator, double v)
{
    if (v < indicator.lowValue)
        return indicator.lowColour;
    if (v > indicator.highValue)
        return indicator.highColour;
    const Colour lo = indicator.lowColour;
    const Colour hi = indicator.highColour;
    const double span = indicator.highValue - indicator.lowValue;
    if (!(span > 0)) {
        // A change without width (lowValue equal to highValue, reached
        // exactly): halfway between the two colours.
        return MakeColour((ColourRed(lo) + ColourRed(hi)) / 2, (ColourGreen(lo) + ColourGreen(hi)) / 2,
                          (ColourBlue(lo) + ColourBlue(hi)) / 2);
    }
    const double wl = indicator.highValue - v;
    const double wh = v - indicator.lowValue;
    return MakeColour(Truncate((wl * ColourRed(lo) + wh * ColourRed(hi)) / span),
                      Truncate((wl * ColourGreen(lo) + wh * ColourGreen(hi)) / span),
                      Truncate((wl * ColourBlue(lo) + wh * ColourBlue(hi)) / span));
}

PhaseLook PhaseColour(const PracticeTables& tables, const CFase& phase)
{
    PhaseLook look;
    if (phase.volume == 0)
        return look;
    double weights = 0, red = 0, green = 0, blue = 0;
    for (const CContenido& c : phase.contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || c.moles <= 0)
            continue;
        // Solids (at room temperature, wherever they are now) dominate.
        const double w = s->roomState == kSolid ? c.moles * 100 : c.moles;
        weights += w;
        red += w * ColourRed(s->colour);
        green += w * ColourGreen(s->colour);
        blue += w * ColourBlue(s->colour);
        look.textureSum += s->texture;
    }
    if (weights != 0)
        look.colour = MakeColour(Truncate(red / weights), Truncate(green / weights), Truncate(blue / weights));
    if (phase.state == kLiquid) {
        for (int32_t position : phase.indicatorList) {
            const CIndicadores* ind = tables.Indicator(position);
            if (!ind)
                continue;
            const Colour ic = IndicatorColour(tables, *ind, phase);
            const Colour c = look.colour;
            look.colour = MakeColour(int((ColourRed(c) + ColourRed(ic)) * 0.5),
                                     int((ColourGreen(c) + ColourGreen(ic)) * 0.5),
                                     int((ColourBlue(c) + ColourBlue(ic)) * 0.5));
        }
    }
    return look;
}

bool NeedsRepaint(const PracticeTables& tables, const CFase& phase)
{
    const PhaseLook look = PhaseColour(tables, phase);
    return look.colour != phase.colourCache || look.textureSum != phase.textureCache;
}

void PhaseTextures(const PracticeTables& tables, const CFase& phase, std::vector<int32_t>& textures)
{
    textures.clear();
    for (const CContenido& c : phase.contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (s && c.moles > 0 && s->texture != 0)
            textures.push_back(s->texture);
    }
}

void MarkPainted(CFase& phase, const PhaseLook& look)
{
    phase.colourCache = look.colour;
    phase.textureCache = look.textureSum;
}

} // namespace korvo
