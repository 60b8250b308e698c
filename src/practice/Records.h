#pragma once
#include <cstddef>
#include <cstdint>

#include "model/CComponentes.h"
#include "model/CContenido.h"
#include "model/CIndicadores.h"
#include "model/CReacciones.h"
#include "model/CReactivos.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

// The table records of the practice files, field by field. The readers copy
// references (substance, indicator) exactly as stored: identifiers in a
// template, positions in a saved bench; resolving them is the file reader's job.
// A reader that fails leaves the failure in the ByteReader and returns a
// partly filled record that the caller must discard.

// Smallest size each record can have in a file (all texts empty); a count of
// records is checked against these before anything is reserved.
inline constexpr size_t kMinReactionRecordBytes = 126;   // older version, no catalyst
inline constexpr size_t kMinReagentRecordBytes = 13;     // no recipe lines
inline constexpr size_t kMinContentRecordBytes = 49;
inline constexpr size_t kMinSubstanceRecordBytes = 133;
inline constexpr size_t kMinIndicatorRecordBytes = 34;

// Reactions: the record version comes first. A negative first i32 is the
// version and the id follows; zero or positive is the id of an older record
// (version -100) that has no catalyst fields. Versions below -100 carry them.
// The writer always writes version -101 with both catalyst fields.
inline constexpr int32_t kReactionVersionOld = -100;
inline constexpr int32_t kReactionVersionCurrent = -101;

CReacciones ReadReaction(ByteReader& r);
void WriteReaction(ByteWriter& w, const CReacciones& reaction);

// A reagent bottle with its recipe lines (content records).
CReactivos ReadReagent(ByteReader& r);
void WriteReagent(ByteWriter& w, const CReactivos& reagent);

// An amount of one substance; `molten` and `frozen` are not stored (read as 0).
CContenido ReadContent(ByteReader& r);
void WriteContent(ByteWriter& w, const CContenido& content);

// A substance. The stored solubility line is read as it is; a template reader
// recomputes it.
CComponentes ReadSubstance(ByteReader& r);
void WriteSubstance(ByteWriter& w, const CComponentes& substance);

CIndicadores ReadIndicator(ByteReader& r);
void WriteIndicator(ByteWriter& w, const CIndicadores& indicator);

} // namespace korvo
