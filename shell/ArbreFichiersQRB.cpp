/*
 * Turns a dossier folder and a filter index into a filled file tree, and a tree node back into a
 * file path. RemplitArbreFichiers scans the configuration folder, narrows the result with the
 * genre and panel of the chosen filter, then fills the views. The filter index is also what
 * EcritFiltrage stores, so the table order ties the drop-down list to saved settings.
 */
#include "shell/ArbreFichiersQRB.h"

#include <optional>

#include "base/Chaines.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "shell/TextesArbre.h"
#include "shell/TextesShell.h"

namespace shell {

namespace tx = textes::arbre;

namespace {

// Saved indexes refer to these positions: moving an entry changes what a stored filter selects.
// "Tous" must stay first, because FiltreTous is 0 and serves as the fallback.
const TFiltreTypeQRB kFiltres[NbFiltresTypesQRB] = {
    {tx::Tous, 1, -1},         {tx::PanneauCentral, 2, 1}, {tx::PanneauHaut, 2, 2}, {tx::PanneauGauche, 2, 3},
    {tx::PanneauDroit, 2, 4},  {tx::PanneauBas, 2, 13},    {tx::PanneauAcces, 2, 5}, {tx::Cube, 32, -1},
    {tx::Agenda, 8, -1},       {tx::Planning, 16, -1},     {tx::Edition, 4, -1},    {tx::Export, 64, -1},
    {tx::Import, 128, -1},     {tx::Scanner, 256, -1},
};

bool FinitParSeparateur(std::string_view s) { return !s.empty() && (s.back() == '\\' || s.back() == '/'); }

std::string AvecBarre(std::string_view repertoire)
{
    std::string r(repertoire);
    if (!FinitParSeparateur(r))
        r += '\\';
    return r;
}

} // namespace

const TFiltreTypeQRB* FiltresTypesQRB() { return kFiltres; }

const TFiltreTypeQRB& FiltreTypeQRB(int indice)
{
    return indice >= 0 && indice < NbFiltresTypesQRB ? kFiltres[indice] : kFiltres[FiltreTous];
}

std::string RepertoireConfigQRB(std::string_view repDossier)
{
    return AvecBarre(repDossier).append(tx::RacineConfig);
}

bool RemplitArbreFichiers(std::string_view repDossier, int filtrage, std::string_view motsCles, TArbreVue* arbre,
                          TListeStrings* liste)
{
    const std::string repertoire = RepertoireConfigQRB(repDossier);
    TStructRepertoire structure;
    // The scan comes before the list is emptied, so a missing folder leaves the caller's list and
    // tree as they were.
    if (!structure.Parcourt(repertoire, tx::RacineConfig, tx::MasqueQRB, nullptr, true, motsCles)) {
        plat::Messages().Information("", RemplaceTout(tx::MsgRepertoireInexistant, "%s", plat::CheminAffichage(repertoire)));
        return false;
    }
    if (liste)
        liste->Vide();
    const TFiltreTypeQRB& filtre = FiltreTypeQRB(filtrage);
    structure.FiltreFichiersQRB(nullptr, filtre.genre, filtre.panneau);
    structure.RemplitArbre(arbre, nullptr, nullptr, liste);
    return true;
}

std::string CheminNoeud(std::string_view repDossier, const std::vector<std::string>& textes)
{
    if (textes.empty())
        return {};
    // With "C:\demo" and the texts "system\config", "a", "b.qrb" this builds
    // "C:\demo\system\config\a\b.qrb".
    std::string chemin = AvecBarre(repDossier);
    for (size_t i = 0; i + 1 < textes.size(); ++i)
        chemin.append(textes[i]).append(1, '\\');
    chemin.append(textes.back());
    return plat::Existe(chemin) && !plat::EstDossier(chemin) ? chemin : std::string();
}

bool EcritFiltrage(std::string_view fichierParametres, std::string_view nomDossier, int filtrage)
{
    // The dossier name is the section of the settings file, so without one there is nowhere to
    // write.
    if (nomDossier.empty())
        return false;
    return plat::EcritCleIni(fichierParametres, nomDossier, textes::shell::CleFiltrageTraitements,
                             std::to_string(filtrage));
}

// Tab (9) and Escape (27), for instance, fall outside and leave the tree alone.
bool ToucheRelanceFiltre(int codeTouche) { return codeTouche >= 32 || codeTouche == 13 || codeTouche == 8; }

} // namespace shell
