#pragma once
// Test environment of the QRB tests: a dossier's general settings (character set) and
// languages, removed again at the end of each test.
#include <memory>
#include <string>

#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "qrb/StructQRB.h"

class EnvironnementQRB {
public:
    explicit EnvironnementQRB(const std::string& charset = "ISO-8859-15")
    {
        generaux_ = std::make_unique<TParamGeneraux>();
        generaux_->CharSet = charset;
        ParamGeneraux = generaux_.get();
        langues_ = std::make_unique<TParamLangues>();
        TListeLangues l;
        for (const char* code : {"FR", "EN", "JA", "AR"})
            l.push_back(std::make_unique<TParamUneLangue>(code, code));
        langues_->RemplaceLangues(std::move(l));
        ParamLangues = langues_.get();
        StructureQRBCourante = nullptr;
    }
    ~EnvironnementQRB()
    {
        ParamGeneraux = nullptr;
        ParamLangues = nullptr;
        StructureQRBCourante = nullptr;
    }
    void FixeCharSet(const std::string& c) { generaux_->CharSet = c; }

private:
    std::unique_ptr<TParamGeneraux> generaux_;
    std::unique_ptr<TParamLangues> langues_;
};

// The bytes a document is saved as.
inline std::string Contenu(TStructureQRB& d)
{
    std::string c;
    d.DonneContenuFichier(c);
    return c;
}

// Read from text, then the bytes it is saved as.
inline std::string RelitEcrit(const std::string& texte, const std::string& encodage = {})
{
    TStructureQRB d;
    d.ChargeTexte(texte, encodage);
    return Contenu(d);
}
