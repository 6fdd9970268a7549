#pragma once
// Test environment of the formula dialogs: a dossier's general settings and languages (what the
// QRB reader and writer consult), and a document read from text and written back as bytes.
#include <memory>
#include <string>

#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "qrb/StructQRB.h"

class EnvironnementFormules {
public:
    EnvironnementFormules()
    {
        generaux_ = std::make_unique<TParamGeneraux>();
        generaux_->CharSet = "ISO-8859-15";
        ParamGeneraux = generaux_.get();
        langues_ = std::make_unique<TParamLangues>();
        TListeLangues l;
        l.push_back(std::make_unique<TParamUneLangue>("FR", "FR"));
        langues_->RemplaceLangues(std::move(l));
        ParamLangues = langues_.get();
        StructureQRBCourante = nullptr;
    }
    ~EnvironnementFormules()
    {
        ParamGeneraux = nullptr;
        ParamLangues = nullptr;
        StructureQRBCourante = nullptr;
    }
    EnvironnementFormules(const EnvironnementFormules&) = delete;
    EnvironnementFormules& operator=(const EnvironnementFormules&) = delete;

private:
    std::unique_ptr<TParamGeneraux> generaux_;
    std::unique_ptr<TParamLangues> langues_;
};

// The bytes a document is saved as.
inline std::string ContenuDocument(TStructureQRB& d)
{
    std::string c;
    d.DonneContenuFichier(c);
    return c;
}

// A screen step of type 2 whose context holds formula entries, a hidden recalculation entry
// between them, a comment, a style block and a form with three zones.
inline constexpr const char* QrbFormules =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "        NomCle=FICHE\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "        [tpl_formule_toujours]\r\n"
    "            [tpl_fml]{A}=1[/tpl_fml]\r\n"
    "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
    "            [tpl_fml]{B}={A} + 1[/tpl_fml]\r\n"
    "            /* note */\r\n"
    "            [tpl_fml]{c}='x'[/tpl_fml]\r\n"
    "        [/tpl_formule_toujours]\r\n"
    "        [tpl_style_toujours]\r\n"
    "            [tpl_style]{A}='&'[/tpl_style]\r\n"
    "        [/tpl_style_toujours]\r\n"
    "        [tpl_formulaire]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=b]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=A]\r\n"
    "            [Type=OBJET_LIBELLE_HTML,Id=LIB]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=C]\r\n"
    "        [/tpl_formulaire]\r\n"
    "    [/tpl_contexte]\r\n"
    "    [tpl_bloc_corps]\r\n"
    "    [/tpl_bloc_corps]\r\n"
    "[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=0\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "    [/tpl_contexte]\r\n"
    "[/tpl_traitement]\r\n"
    "\r\n";
