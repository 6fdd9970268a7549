/*
 * Works out the choices of the upload and picture dialogs from the general settings and the
 * database description, reading both and changing neither. TablesUpload finds the tables to offer;
 * ChampsUpload then sorts the fields of one table into roles by type letter and name.
 */
#include "zones/ListesUpload.h"

#include <algorithm>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/CodePage.h"

namespace {

bool FinitPar(const std::string& s, std::string_view fin)
{
    // The size test must come first: on a shorter text the subtraction would wrap round and
    // `compare` would throw.
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

} // namespace

std::vector<std::string> JetonsRepertoireBase(const TParamGeneraux* g, bool avecImages)
{
    std::vector<std::string> r = {"<REP_DOSSIER_WORK_SYSTEM>"};
    if (avecImages)
        r.emplace_back("<REP_SYSTEM_IMAGES>");
    if (g) {
        // The token's number is that of the setting, not a rank: with only the second folder set,
        // the list gets "<REP_DOSSIER_PRIVE2>".
        const std::string* prives[] = {&g->CheminDossierPrive1, &g->CheminDossierPrive2, &g->CheminDossierPrive3};
        for (int i = 0; i < 3; ++i)
            if (!prives[i]->empty())
                r.push_back("<REP_DOSSIER_PRIVE" + std::to_string(i + 1) + ">");
    }
    // The order of insertion does not survive: the private folders come before
    // "<REP_DOSSIER_WORK_SYSTEM>", and "<REP_SYSTEM_IMAGES>" comes last.
    std::sort(r.begin(), r.end(),
              [](const std::string& a, const std::string& b) { return plat::MajusculesAnsi(a) < plat::MajusculesAnsi(b); });
    return r;
}

std::vector<std::string> TablesUpload(const TGestionnaireBDD& bdd)
{
    constexpr std::string_view Simples = "A;N;D;H;DH;M;B;V";
    std::vector<std::string> r;
    for (const auto& t : bdd.Tables)
        if (t && std::any_of(t->Champs.begin(), t->Champs.end(), [&](const auto& c) {
                // An empty type needs its own test, since searching for an empty text succeeds at
                // position 0 and would make it pass for a simple type.
                return c && (c->Type.empty() || Simples.find(c->Type) == std::string_view::npos);
            }))
            r.push_back(t->Nom);
    return r;
}

TChampsUpload ChampsUpload(const TGestionnaireBDD& bdd, const std::string& table)
{
    TChampsUpload r;
    const TTableBDD* t = bdd.ChercheTable(table);
    if (!t)
        return r;
    for (const auto& c : t->Champs) {
        if (!c)
            continue;
        // Upper case lets the endings and ".ID_" match however the description writes the name.
        const std::string nom = c->DonneNomMajuscules();
        // The tests are independent, so one field can fill several roles: an "L" field
        // "DOC.CONTENU" goes into both `contenus` and `initialises`.
        if (c->Type == "L")
            r.contenus.push_back(nom);
        if (c->Type == "A" && FinitPar(nom, "_FICHIER_NOM"))
            r.noms.push_back(nom);
        if (c->Type == "A" && FinitPar(nom, "_FICHIER_TYPE"))
            r.types.push_back(nom);
        if (c->Type == "N" && FinitPar(nom, "_FICHIER_TAILLE"))
            r.tailles.push_back(nom);
        if (c->Type == "T" && FinitPar(nom, "_FICHIER_DATE"))
            r.dates.push_back(nom);
        // The dot counts: "DOC.ID_X" is left out, "DOC.VALID_X" is kept.
        if (nom.find(".ID_") == std::string::npos)
            r.initialises.push_back(nom);
    }
    return r;
}
