#include "core/JsonWriter.h"

#include "core/Logger.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace
{
void quoted(std::string& out, const std::string& s)
{
    out += '"';
    for (const char c : s)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            }
            else
                out += c;
        }
    }
    out += '"';
}

void indent(std::string& out, int depth)
{
    out.append(static_cast<std::size_t>(depth), '\t');
}

void write(std::string& out, const Json::Value& v, int depth)
{
    switch (v.type())
    {
    case Json::nullValue:
        out += "null";
        break;
    case Json::intValue:
        out += std::to_string(v.asLargestInt());
        break;
    case Json::uintValue:
        out += std::to_string(v.asLargestUInt());
        break;
    case Json::realValue:
        out += std::isfinite(v.asDouble()) ? JsonWriter::number(v.asDouble()) : "null";
        break;
    case Json::stringValue:
        quoted(out, v.asString());
        break;
    case Json::booleanValue:
        out += v.asBool() ? "true" : "false";
        break;
    case Json::arrayValue:
    {
        if (v.empty())
        {
            out += "[]";
            break;
        }
        out += "[\n";
        for (Json::ArrayIndex i = 0; i < v.size(); ++i)
        {
            indent(out, depth + 1);
            write(out, v[i], depth + 1);
            out += i + 1 < v.size() ? ",\n" : "\n";
        }
        indent(out, depth);
        out += ']';
        break;
    }
    case Json::objectValue:
    {
        if (v.empty())
        {
            out += "{}";
            break;
        }
        out += "{\n";
        // JsonCpp keeps members sorted by key.
        const Json::Value::Members keys = v.getMemberNames();
        for (std::size_t i = 0; i < keys.size(); ++i)
        {
            indent(out, depth + 1);
            quoted(out, keys[i]);
            out += ": ";
            write(out, v[keys[i]], depth + 1);
            out += i + 1 < keys.size() ? ",\n" : "\n";
        }
        indent(out, depth);
        out += '}';
        break;
    }
    }
}
} // namespace

std::string JsonWriter::number(double value)
{
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Plain digits for everyday sizes, an exponent for the very large and very small.
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    if (plain && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string JsonWriter::text(const Json::Value& document)
{
    std::string out;
    write(out, document, 0);
    out += '\n';
    return out;
}

bool JsonWriter::writeAtomically(const std::string& path, const Json::Value& document, std::string* problem,
                                 const AtomicFile::BeforeRename& beforeRename)
{
    std::string why;
    if (AtomicFile::write(path, text(document), &why, beforeRename))
        return true;
    Logger::Error(why);
    if (problem)
        *problem = why;
    return false;
}
