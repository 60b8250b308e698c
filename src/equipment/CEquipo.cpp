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

void CEquipo::LoadPictureAndPlace(int pictureId, bool threeFrames)
{
    // 1. The base constructor stood the piece at the insertion point.
    const CPoint at = PuntoInsercion();
    // 2. The picture and its pixel size.
    picture = LoadPicture(pictureId);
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

void CEquipo::DrawPicture(CDC& dc) const
{
    dc.MaskedBlt(left, top, width, height, *picture, 0, 0, 0, height);
}

void CEquipo::DrawSelection(CDC& dc) const
{
    if (selected == 1)
        dc.DrawSelectionFrame(bounds.Inflated(2, 2));
}

} // namespace korvo
