#pragma once
// Task tests on targets: a dossier in a temporary folder, opened for the test's life, whose
// system/config holds the QRB files the test writes; the current document is the caller.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "dossier/DossierOuvert.h"
#include "support/TestSupport.h"
#include "tests/qrb/EnvironnementQRB.h"

namespace vttest {

class DossierCibles {
public:
    DossierCibles() : dossier_(dir_.str(), dir_.str(), "demo")
    {
        std::filesystem::create_directories(dir_.path() / "system" / "config");
        DossierOuvert = &dossier_;
    }
    ~DossierCibles() { DossierOuvert = nullptr; }
    DossierCibles(const DossierCibles&) = delete;
    DossierCibles& operator=(const DossierCibles&) = delete;

    std::filesystem::path Chemin(const std::string& nom) const { return dir_.path() / "system" / "config" / nom; }
    void Ecrit(const std::string& nom, const std::string& texte) const
    {
        std::filesystem::create_directories(Chemin(nom).parent_path());
        WriteBytes(Chemin(nom), texte);
    }
    std::string Lit(const std::string& nom) const { return ReadBytes(Chemin(nom)); }
    const TempDir& Dir() const { return dir_; }

private:
    EnvironnementQRB env_;
    TempDir dir_;
    TDossierOuvert dossier_;
};

// A processing step: its config keys ("Key=Value" each) and, when given, a form holding zone lines.
inline std::string Etape(std::initializer_list<const char*> config, std::initializer_list<std::string> zones = {})
{
    std::string t = "[tpl_traitement]\r\n    [tpl_config]\r\n";
    for (const char* c : config)
        t += std::string("        ") + c + "\r\n";
    t += "    [/tpl_config]\r\n";
    if (zones.size()) {
        t += "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n";
        for (const std::string& z : zones)
            t += "            [" + z + "]\r\n";
        t += "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n";
    }
    return t + "[/tpl_traitement]\r\n";
}

// A file as the program saves it: its text, then the blank line that ends every QRB file written.
inline std::string Fichier(const std::string& texte)
{
    return texte + "\r\n";
}

// A value zone line of an input.
inline std::string Saisie(const std::string& id)
{
    return "Type=OBJET_SAISIE_HTML,Id=" + id + ",Left=5,Top=0,Width=50,Height=17";
}

} // namespace vttest
