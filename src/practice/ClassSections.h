#pragma once
// The class work in practice and bench files: the unknown lines with their ranges, the
// answers a practice asks for and the student a file was drawn for (a practice section),
// and what the student at a bench typed (a bench section). Written only when there is
// something to say, so a file without class work is the file it always was.

#include <string_view>

#include "model/ClassWork.h"
#include "model/PracticeTables.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

inline constexpr std::string_view kClassPracticeTag = "practica.clase";
inline constexpr std::string_view kStudentWorkTag = "banco.entrega";

void WriteClassPracticeSection(ByteWriter& w, const PracticeTables& tables);
void ReadClassPracticeSection(ByteReader& r, PracticeTables& tables);

// The student's name and answers; nothing at all when both are empty.
void WriteStudentWork(ByteWriter& w, const StudentWork& work);
void ReadStudentWork(ByteReader& r, StudentWork& work);

} // namespace korvo
