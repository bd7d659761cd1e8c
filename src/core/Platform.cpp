#include "core/Platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

std::filesystem::path Platform::executableDirectory()
{
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::filesystem::current_path();
        if (length < buffer.size())
        {
            buffer.resize(length);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
#else
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path();
    return self.parent_path();
#endif
}

std::optional<std::filesystem::path> Platform::findContentRoot(const std::filesystem::path& start)
{
    std::error_code error;
    for (auto dir = std::filesystem::absolute(start, error); !dir.empty(); dir = dir.parent_path())
    {
        if (std::filesystem::is_directory(dir / "Assets", error))
            return dir;
        if (std::filesystem::is_directory(dir / "share" / "umbravale" / "Assets", error))
            return dir / "share" / "umbravale";
        if (dir == dir.parent_path())
            break;
    }
    return std::nullopt;
}

std::filesystem::path Platform::configDirectory()
{
#ifdef _WIN32
    // The wide variable: a narrow one would pass through the ANSI code page.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData && *appData)
        return std::filesystem::path(appData) / L"Umbravale";
#else
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::filesystem::path(config) / "umbravale";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".config" / "umbravale";
#endif
    return {};
}

bool Platform::isWritable(const std::filesystem::path& folder)
{
#ifdef _WIN32
    // Windows has no cheap question for this: try it.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    const std::filesystem::path probe = folder / L".umbravale-write-test";
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
#else
    return ::access(folder.c_str(), W_OK) == 0;
#endif
}

bool Platform::isInstalledContent(const std::filesystem::path& root)
{
    return root.filename() == "umbravale" && root.parent_path().filename() == "share";
}

std::filesystem::path Platform::pathFromUtf8(const std::string& text)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
    return std::filesystem::path(text);
#endif
}

std::string Platform::utf8(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

bool Platform::replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::error_code& error)
{
    error.clear();
#ifdef _WIN32
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error.assign(static_cast<int>(GetLastError()), std::system_category());
    return false;
#else
    std::filesystem::rename(from, to, error);
    return !error;
#endif
}

std::tm Platform::localTime(std::time_t when)
{
    std::tm result{};
#ifdef _WIN32
    localtime_s(&result, &when);
#else
    localtime_r(&when, &result);
#endif
    return result;
}

bool Platform::prepareConsole()
{
#ifdef _WIN32
    // An output already given (a pipe, a file, a console) is used as it is.
    auto usable = [](HANDLE handle)
    { return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN; };
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!usable(output))
    {
        // Started from a console window as a windowed program: write into it.
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return false;
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
        std::cout.clear();
        std::cerr.clear();
        output = GetStdHandle(STD_OUTPUT_HANDLE);
        if (!usable(output))
            return false;
    }
    // Colours: a console of Windows 10 or later reads ANSI sequences once asked to.
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode))
    {
        SetConsoleOutputCP(CP_UTF8);
        SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
    return true;
#else
    return true;
#endif
}

void Platform::showFatalMessage(const std::string& title, const std::string& message)
{
#ifdef _WIN32
    auto wide = [](const std::string& text)
    {
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring result(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
        return result;
    };
    MessageBoxW(nullptr, wide(message).c_str(), wide(title).c_str(), MB_OK | MB_ICONERROR);
#else
    // The log already holds the message.
    (void)title;
    (void)message;
#endif
}

bool Platform::isReservedName(std::string_view name)
{
    // The device names hold whatever follows a dot or trailing spaces.
    name = name.substr(0, std::min(name.find('.'), name.size()));
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end())
        return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}
