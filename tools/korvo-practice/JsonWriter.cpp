/*
 * Builds an indented JSON text piece by piece in one string. Keys, scalars and opening brackets
 * first go through BeforeValue, which adds the comma and line break that the stack of open
 * containers calls for. Each Open pushes an entry that the matching Close pops, so the calls must
 * nest properly, and inside an object a Key must come before its value.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvo {

namespace {

std::string JsonEscape(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (const char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace

void JsonWriter::Newline()
{
    out_ += '\n';
    out_.append(hasMember_.size() * 2, ' ');
}

void JsonWriter::BeforeValue()
{
    // The comma and line break were already written before the key, so its value stays on the same
    // line.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasMember_.empty()) {
        if (hasMember_.back())
            out_ += ',';
        hasMember_.back() = true;
        Newline();
    }
}

void JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    out_ += JsonEscape(key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    out_ += bracket;
    hasMember_.push_back(false);
}

void JsonWriter::Close(char bracket)
{
    const bool any = hasMember_.back();
    // Popped before Newline, so the closing bracket is indented one level less than the members.
    // An empty container stays on one line as {} or [].
    hasMember_.pop_back();
    if (any)
        Newline();
    out_ += bracket;
}

void JsonWriter::BeginObject() { Open('{'); }

void JsonWriter::EndObject()
{
    Close('}');
    if (hasMember_.empty())
        out_ += '\n';
}

void JsonWriter::BeginArray() { Open('['); }

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    out_ += JsonEscape(utf8);
}

void JsonWriter::Int(int64_t v)
{
    BeforeValue();
    out_ += std::to_string(v);
}

void JsonWriter::Double(double v)
{
    BeforeValue();
    if (!std::isfinite(v)) {
        out_ += "null";
        return;
    }
    char buf[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double:
    // 5.0 comes out as "5" and gets ".0" below, while 1e+20 is kept.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string text(buf, res.ptr);
    // Keep it a JSON number that reads back as a double.
    if (text.find_first_of(".eE") == std::string::npos)
        text += ".0";
    out_ += text;
}

void JsonWriter::Null()
{
    BeforeValue();
    out_ += "null";
}

} // namespace korvo
