#pragma once
// The vessel interior and phase records of bench files.
//
// Interior: recordedVolume f64, temperature f64, then the liquid, solid and gas phase
// records. Phase: state i32, colourCache u32, volume f64, mass f64, the content count u32
// and the content records, the indicator count u32 and the i32 indicator positions.
// Contents and indicators are written from the back of their lists to the front and read
// by inserting at the front, so both lists keep their order.

namespace korvo {

class ByteReader;
class ByteWriter;
class CFase;
class CSeno;

void WritePhase(ByteWriter& w, const CFase& phase);
// Replaces the phase's contents with the record's. The record must be of the phase's own
// state (anything else fails the read); after reading, the solvent is relinked and the
// colour and texture caches are 0 so that the phase is painted again.
void ReadPhase(ByteReader& r, CFase& phase);

void WriteInterior(ByteWriter& w, const CSeno& interior);
// Reads the stored fields; the interior's other fields keep their values.
void ReadInterior(ByteReader& r, CSeno& interior);

} // namespace korvo
