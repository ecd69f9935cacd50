/*
 * Turns the argument list into a ProgramOptions plus an error text. Plain switches are handled in
 * the loop itself, while options with a value go through a table of handlers; each handler checks
 * its text, stores it and returns an empty string, or returns the reason for refusing it. Parsing
 * stops at the first error and leaves what was read before it in the result, so the error has to
 * be looked at first. A repeated option replaces its earlier value, except that --set assignments
 * are collected in order.
 */
#include "platform/app/options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace tw {
namespace {

// Comparing end with the end of the text refuses trailing characters: "10x" fails although 10 was
// parsed and out already holds it. Overflow is reported through ec.
bool ParseInt(const std::string& s, int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseUnsigned(const std::string& s, uint64_t& out) {
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// strtod skips leading white space by itself, so that is refused first. The end check refuses
// "0.5s", and isfinite refuses "inf", "nan" and an overflow such as "1e999".
bool ParseSeconds(const std::string& s, float& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool EndsWithPng(const std::string& s) {
    // Asks for at least one character before the extension: ".png" alone fails, "a.PNG" passes.
    if (s.size() < 5) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

}  // namespace

std::string Usage() {
    return "usage: tarnwick [options]\n"
           "  --headless          run without a window or sound\n"
           "  --frames N          run N frames, then exit\n"
           "  --dt SECONDS        fixed frame time (0 < SECONDS <= 1; default 1/60 headless)\n"
           "  --seed N            seed of the random source (the deal), for exact runs\n"
           "  --data-dir DIR      keep the save file, settings and cache in DIR\n"
           "  --screenshot FILE   write the last frame to FILE (.png)\n"
           "  --set KEY=VALUE     override a setting of tarnwick.conf (see README)\n"
           "  --developer         show the developer controls (the menu's practice string)\n"
           "  --help              show this and exit\n";
}

OptionsResult ParseOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    // The handlers below write through this reference, so they must not be used after r is gone.
    ProgramOptions& o = r.options;
    using Handler = std::function<std::string(const std::string&)>;
    const std::map<std::string, Handler> valued = {
        {"--frames",
         [&](const std::string& v) -> std::string {
             int64_t n = 0;
             if (!ParseInt(v, n) || n < 0) return "--frames needs a whole number of frames >= 0";
             o.frames = n;
             return {};
         }},
        {"--dt",
         [&](const std::string& v) -> std::string {
             float s = 0;
             // The range is tested after narrowing to float: "1e-60" has become 0 by then and is
             // refused.
             if (!ParseSeconds(v, s) || s <= 0 || s > 1)
                 return "--dt needs seconds above 0 and at most 1";
             o.dt = s;
             return {};
         }},
        {"--seed",
         [&](const std::string& v) -> std::string {
             uint64_t n = 0;
             if (!ParseUnsigned(v, n)) return "--seed needs a whole number >= 0";
             o.seed = n;
             return {};
         }},
        {"--data-dir",
         [&](const std::string& v) -> std::string {
             if (v.empty()) return "--data-dir needs a folder";
             o.dataDir = v;
             return {};
         }},
        {"--screenshot",
         [&](const std::string& v) -> std::string {
             if (!EndsWithPng(v)) return "--screenshot needs a file name ending in .png";
             o.screenshot = v;
             return {};
         }},
        {"--set",
         [&](const std::string& v) -> std::string {
             if (v.find('=') == std::string::npos) return "--set needs KEY=VALUE";
             o.assignments.push_back(v);
             return {};
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        // With an inline value the switch falls through to the table, which does not list it, so
        // "--headless=1" is reported as unknown.
        if (arg == "--headless" && !hasInlineValue) {
            o.headless = true;
            continue;
        }
        if (arg == "--developer" && !hasInlineValue) {
            o.developer = true;
            continue;
        }
        auto it = valued.find(arg);
        if (it == valued.end()) {
            // The name only: a mistyped "--set" would otherwise print a secret value.
            r.error = "unknown option '" + args[i].substr(0, args[i].find('=')) + "'";
            return r;
        }
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) {
                r.error = arg + " needs a value";
                return r;
            }
            // The next argument is taken whatever it looks like, so "--frames -1" reaches the
            // handler and gets its range message.
            value = args[++i];
        }
        if (std::string e = it->second(value); !e.empty()) {
            // --set values may hold secrets and are not repeated back.
            r.error = arg == "--set" ? e : e + " (got '" + value + "')";
            return r;
        }
    }
    return r;
}

}  // namespace tw
