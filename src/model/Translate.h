#pragma once
// Texts the user reads, in the user's language, from code that knows nothing of the window
// system. Spanish is the source language: a text is written in Spanish where it is used and
// marked so that the translation tools collect it:
//
//   KORVO_TR_NOOP("Contexto", "texto")  marks a text and is that text (tables of texts, a
//                                      text the caller translates later with Translate);
//   KORVO_TR("Contexto", "texto")       marks a text and gives it translated now.
//
// The window layer installs the translation function at start-up (the language service);
// without one every text stays Spanish, as in the tests of the core. Numbers and names go
// into a text through its placeholders %1..%9 (Arg), never by joining pieces of a sentence,
// so that a translation may put them where its language wants them.

#include <initializer_list>
#include <string>
#include <string_view>

#define KORVO_TR_NOOP(context, text) text
#define KORVO_TR(context, text) ::korvo::Translate(context, text)

namespace korvo {

// Gives the translation of `text` (UTF-8) in `context`, or `text` itself when there is none.
using TranslateFunction = std::string (*)(const char* context, const char* text);

// Installs the translation function (null: none, texts stay in Spanish).
void SetTranslateFunction(TranslateFunction function);

// `text` translated in `context` by the installed function; `text` when none is installed.
std::string Translate(const char* context, const char* text);

// `pattern` with each placeholder %1..%9 replaced by the argument of that number ("%%" is
// left as it is; a placeholder with no argument is left as it is).
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

// The decimal separator of the language the user reads: '.' until the window layer sets
// the chosen language's one. Files are written with a point whatever this says.
char DisplayDecimalSeparator();
void SetDisplayDecimalSeparator(char separator);

} // namespace korvo
