#include "core/JsonWriter.h"

#include "core/AtomicFile.h"
#include "core/Logger.h"

#include <json/writer.h>

#include <memory>
#include <sstream>

bool JsonWriter::writeAtomically(const std::string& path, const Json::Value& document)
{
    // Fifteen significant digits: 0.7 is written as 0.7, not 0.69999999999999996.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["precision"] = 15;
    std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
    std::ostringstream text;
    writer->write(document, &text);
    text << "\n\n";
    std::string problem;
    if (!AtomicFile::write(path, text.str(), &problem))
    {
        Logger::Error(problem);
        return false;
    }
    return true;
}
