#pragma once
// Task tests: a QRB read from its text and made the current document for the test's life, and
// its text as it would be saved.
#include <string>

#include "qrb/StructQRB.h"

namespace vttest {

class DocumentTaches {
public:
    explicit DocumentTaches(std::string texte)
    {
        document.ChargeTexte(std::move(texte));
        precedent_ = StructureQRBCourante;
        StructureQRBCourante = &document;
    }
    ~DocumentTaches() { StructureQRBCourante = precedent_; }
    DocumentTaches(const DocumentTaches&) = delete;
    DocumentTaches& operator=(const DocumentTaches&) = delete;

    std::string Texte()
    {
        std::string t;
        document.Serialise(t);
        return t;
    }

    TStructureQRB document;

private:
    TStructureQRB* precedent_ = nullptr;
};

// A tpl_lien block's text from its parameter lines (each "Key=Value").
inline std::string Lien(std::initializer_list<const char*> parametres)
{
    std::string t = "    [tpl_lien]\r\n";
    for (const char* p : parametres)
        t += std::string("        ") + p + "\r\n";
    return t + "    [/tpl_lien]\r\n";
}

inline std::string Classeur(const std::string& liens)
{
    return "[tpl_classeur_liens]\r\n" + liens + "[/tpl_classeur_liens]\r\n";
}

} // namespace vttest
