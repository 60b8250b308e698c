#pragma once
// The bench's commands that build and take apart the assemblies on a carrier vessel:
// the distillation set and the reflux condenser on the ball flask, the Buchner funnel and
// the glass delivery tube on the 250 ml Erlenmeyer flask, the lid on the calorimeter.
//
// A mounted part is created like inserted equipment, added at the tail of the bench list
// (drawn in front of its carrier) and placed at its exact offset from the carrier; the
// carrier's slot and the part's links are set together. Parts leave the bench through the
// view (RemovePiece), so that the selection and whoever listens to aboutToRemove let go of
// them; the bench list then clears every slot and link that named them (ForgetPiece).
// When a carrier is deleted ("Eliminar", the Delete key), the view deletes its mounted
// parts with it (CChildView::RemovePiece).

namespace korvo {

class CBenchList;
class CChildView;
class CEquipo;
class PracticeTables;

// Registers the context commands 1090-1093, 1098, 1100-1104, 1111 and 1112 with `view`
// (once per view; a second call does nothing). `view`, `bench`, `tables` and `busy` belong to the application and its main window and must outlive the view's
// handlers; nothing is owned here. `busy` is set while parts are being removed.
void InstallAssemblyCommands(CChildView& view, CBenchList& bench, const PracticeTables& tables, bool& busy);

} // namespace korvo
