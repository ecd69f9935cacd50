#pragma once

#include <cstring>
#include <string>

namespace tw {

// A system library loaded while the program runs instead of at its start: the libraries
// the first frame does not need (HTTP, digests, archives, pictures, sound) took a good part
// of the start-up just to be loaded and linked. A library once loaded stays for the
// program's life. Each user keeps its functions in a table of its own (CurlApi, ...), made
// once for the process by whichever thread needs it first.
class SharedLibrary {
  public:
    // Loads the library of this file name (its soname, as the -dev package links it).
    explicit SharedLibrary(const char* soname);

    // Sets `fn` to the library's function `name`; a missing one makes the library fail.
    template <class F>
    void Bind(F*& fn, const char* name) {
        void* found = Find(name);
        static_assert(sizeof fn == sizeof found);
        std::memcpy(&fn, &found, sizeof fn);
    }

    bool ok() const { return error_.empty(); }
    // What failed, for a log line.
    const std::string& error() const { return error_; }

  private:
    void* Find(const char* name);
    void* handle_ = nullptr;
    std::string error_;
};

// A user's table of a library's functions (Table: its pointers and a static Load), made
// once for the process on first use, from any thread (the others wait for it).
template <class Table>
struct LibraryTable {
    bool ok = false;
    std::string error;  // why not, when not ok

    static const Table& Get() {
        static const Table table = Table::Load();
        return table;
    }

  protected:
    // Takes ok and error from the library as loaded (`what` names it); true when ok.
    bool Loaded(const SharedLibrary& lib, const char* what) {
        ok = lib.ok();
        if (!ok) error = std::string(what) + " cannot be loaded: " + lib.error();
        return ok;
    }
};

}  // namespace tw
