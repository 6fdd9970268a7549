#pragma once
// Starting an external program from a Windows-style command line, without a shell.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Splits a command line as Windows programs do: words are separated by spaces and tabs; double
// quotes group words; 2n backslashes before a quote give n backslashes and the quote opens or
// closes a group, 2n+1 give n backslashes and a literal quote; "" inside a group is a literal
// quote; other backslashes stay as they are. The first word (the program) ends at the next space
// or tab, or when quoted at the next quote, and knows no escapes.
std::vector<std::string> DecoupeLigneCommande(std::string_view ligne);

enum class EtatProcessus { Termine, EnCours, Echec };

// One started program. A program that was not waited for runs on after the object goes and is
// reaped in the background when it ends.
class Processus {
public:
    Processus() = default;
    ~Processus();
    Processus(const Processus&) = delete;
    Processus& operator=(const Processus&) = delete;

    // Starts the program of an 8-bit command line (the arguments converted to UTF-8) with the
    // program's environment and current folder; only the standard input, output and error are
    // inherited. A program word holding "/" or "\" is a path, taken as every path of the
    // program (CheminSysteme); another one is searched on the PATH. When an unquoted program
    // word names no program, longer prefixes up to the following spaces are tried in turn
    // ("/opt/mon editeur/ed fichier"). False when nothing could be started.
    bool Lance(std::string_view ligneCommande);

    // Process id of the started program (0 when none).
    long Identifiant() const { return pid_; }

    // Waits up to `delaiMs` milliseconds. Termine: `code` receives the exit code (128 + the
    // signal number for a program ended by a signal). Echec: no program, or the wait failed.
    EtatProcessus Attends(int delaiMs, std::uint32_t& code);

    // Asks the program to end (SIGTERM) and waits up to `delaiMs` for it; one still running then
    // is killed and waited for a little longer. The result and `code` as for Attends (EnCours:
    // not reaped yet, left to the background).
    EtatProcessus Arrete(int delaiMs, std::uint32_t& code);

    // Lets the program run on without this object.
    void Libere();

private:
    long pid_ = 0;
    bool termine_ = false;
};

// Installed service (platform/Services.h): gives the keyboard focus away after starting a
// program that the caller does not wait for, so that the new program's window can come to the
// front. The default does nothing.
class ServiceFocus {
public:
    virtual ~ServiceFocus() = default;
    virtual void CedeFocus() {}
};

// Gives the focus away through the installed service.
void CedeFocus();

} // namespace plat
