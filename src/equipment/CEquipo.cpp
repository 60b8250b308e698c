/*
 * Gives a bench piece its place, its saved corner, its base menu entries and the drawing helpers
 * that concrete classes build on. Position lives in left and top, and bounds is derived from them,
 * so code that changes the corner must refresh bounds before hit tests or repaints use it. A
 * concrete constructor calls LoadPictureAndPlace to get the size; until then width and height are
 * zero.
 */
#include "equipment/CEquipo.h"

#include "equipment/BenchCommands.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Pictures.h"
#include "platform/CDC.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

CEquipo::CEquipo()
{
    const CPoint at = PuntoInsercion();
    left = at.x;
    top = at.y;
    UpdateBounds();
}

CEquipo::~CEquipo() = default;

void CEquipo::Store(ByteWriter& w) const
{
    w.WriteI32(left);
    w.WriteI32(top);
}

// Both numbers are read before either is used, so a failed read leaves the piece where it stood.
// Size is not in the record; it comes from the picture loaded at construction.
void CEquipo::Load(ByteReader& r)
{
    const int32_t x = r.ReadI32();
    const int32_t y = r.ReadI32();
    if (!r.Ok())
        return;
    left = x;
    top = y;
    UpdateBounds();
}

void CEquipo::Draw(CDC* dc, const PracticeTables& tables)
{
}

CFont BenchLabelFont()
{
    return CFont(QStringLiteral("Arial"), 14);
}

CRect CEquipo::PaintArea() const
{
    CRect area = bounds;
    // The extra 1 counts the label's last column and row: edges 10 and 30 cover 21 pixels. This
    // and the text offset (+1, -2) must match CRecipiente::DrawLabel.
    if (!labelArea.IsRectEmpty()) {
        // The white patch, and the label's text, which may run past it.
        area = area.Union(CRect(labelArea.left, labelArea.top, labelArea.right + 1, labelArea.bottom + 1)
                              .Offset(left, top));
        if (!label.empty())
            area = area.Union(TextArea({BenchLabelFont(), {labelArea.left + 1, labelArea.top - 2}, {}}, label));
    }
    if (!shownBeyond.IsRectEmpty())
        area = area.Union(shownBeyond.Offset(left, top));
    return area;
}

// Mirrors the alignment WriteText hands to the surface. With an ascent of 11, baseline text at y
// 50 has its top at 39.
CRect CEquipo::TextArea(const TextSpot& spot, const std::string& text) const
{
    if (text.empty())
        return {};
    CDC measure;
    measure.SelectFont(spot.font);
    const CSize size = measure.GetTextExtent(QString::fromStdString(text));
    const TextMetrics metrics = measure.GetTextMetrics();
    int x = left + spot.at.x;
    if (spot.align.h == HAlign::Right)
        x -= size.cx;
    else if (spot.align.h == HAlign::Center)
        x -= size.cx / 2;
    int y = top + spot.at.y;
    if (spot.align.v == VAlign::Baseline)
        y -= metrics.ascent;
    else if (spot.align.v == VAlign::Bottom)
        y -= metrics.height;
    // A pixel of slack on every side for glyphs that lean past their advance.
    return CRect::FromXYWH(x, y, size.cx, size.cy).Inflated(1, 1);
}

void CEquipo::WriteText(CDC& dc, const TextSpot& spot, const std::string& text) const
{
    const CFont font = dc.SelectFont(spot.font);
    const TextAlign align = dc.SetTextAlign(spot.align);
    dc.TextOut(left + spot.at.x, top + spot.at.y, QString::fromStdString(text));
    dc.SetTextAlign(align);
    dc.SelectFont(font);
}

void CEquipo::BuildMenu(MenuModel& menu) const
{
    if (GetCategory() == EquipmentCategory::Vessel)
        menu.AppendCommand(kCmdProperties);
    menu.AppendCommand(kCmdDelete);
    menu.AppendSeparator();
}

bool CEquipo::HandleCommand(int id, CommandContext& context)
{
    if (id != kCmdDelete)
        return false;
    // A carrier's mounted parts go with it; this piece is destroyed here.
    context.RemovePiece(*this);
    // The piece no longer exists here, so no member may be read.
    return true;
}

void CEquipo::MoveBy(int dx, int dy)
{
    left += dx;
    top += dy;
    UpdateBounds();
}

void CEquipo::Relink(const BenchList& bench)
{
}

void CEquipo::MoveTo(int x, int y)
{
    left = x;
    top = y;
    UpdateBounds();
}

// A 300 by 200 picture with three frames gives a piece 100 by 100, its left edge 50 before the
// insertion point. Without a picture the size is zero.
void CEquipo::LoadPictureAndPlace(int id, bool threeFrames)
{
    // 1. The base constructor stood the piece at the insertion point.
    const CPoint at = PuntoInsercion();
    // 2. The picture and its pixel size.
    picture = LoadPicture(id);
    pictureId = id;
    const int pw = picture ? picture->Width() : 0;
    const int ph = picture ? picture->Height() : 0;
    // 3. Width and left edge: centred on the insertion point.
    if (threeFrames) {
        width = pw / 3;
        left = at.x - pw / 6;
    } else {
        width = pw;
        left = at.x - pw / 2;
    }
    // 4. Height and top edge: the bottom edge on the insertion point.
    height = ph / 2;
    top = at.y - height;
    bounds = CRect(left, top, left + width, at.y);
}

// Dereferences picture, so callers must first make sure it loaded.
const CBitmap& CEquipo::Art(const CDC& dc) const
{
    if (dc.Scale() == 1.0 || pictureId == 0)
        return *picture;
    return PictureToPaint(pictureId, *picture, dc.Scale());
}

void CEquipo::DrawPicture(CDC& dc) const
{
    // The mask lies directly below the image, hence the source row of height.
    dc.MaskedBlt(left, top, width, height, Art(dc), 0, 0, 0, height);
}

void CEquipo::DrawSelection(CDC& dc) const
{
    if (selected == 1)
        dc.DrawSelectionFrame(bounds.Inflated(2, 2));
}

} // namespace korvo
