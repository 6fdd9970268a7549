#pragma once
// The theme editor's working copy of the theme's style sheets. It lives in a folder of this
// editor's own (two builders never share one) below the user's private folder
// <TMP>\Vantortool-Builder, which is used only when it is a real folder of the user's,
// closed to others (0700), never a link; otherwise the editor's folder is made in TMP itself.
// The folder is removed when the object goes.
#include <memory>
#include <string>

namespace plat {
class RepertoireTemporairePrive;
}

// <TMP>\Vantortool-Builder, made 0700 when missing; "" when it cannot be trusted (a link, a
// file, another owner, open to others).
std::string RepertoirePriveUtilisateur();

class TCopieTravailTheme {
public:
    TCopieTravailTheme();
    ~TCopieTravailTheme();
    TCopieTravailTheme(const TCopieTravailTheme&) = delete;
    TCopieTravailTheme& operator=(const TCopieTravailTheme&) = delete;

    // "" when no folder could be made.
    const std::string& Chemin() const;

private:
    std::unique_ptr<plat::RepertoireTemporairePrive> rep_;
};
