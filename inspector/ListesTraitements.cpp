/*
 * Builds the rows of two selection dialogs and turns the user's choices back into their stored
 * form. ListeFichiersExclusibles scans a folder tree and loads the files found to leave out those
 * with a standard form; EcritFichiersExclus then rewrites the exclusion list from the marked rows.
 * ListeTraitementsLies divides a document's steps between available and selected, and
 * ValeurTraitementsLies joins the selected names into one text.
 */
#include "inspector/ListesTraitements.h"

#include <algorithm>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "inspector/ChoixRepertoire.h"
#include "platform/CodePage.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace {

bool ContientFormulaireStandard(const TStructureQRB& doc)
{
    for (const TtplBlocQRB* b : doc.ListeBlocs("tpl_traitement"))
        if (b->DonneTypeTraitement() == TRAITEMENT_FORMULAIRE_STANDARD)
            return true;
    return false;
}

// The file name of a path ("\\" or "/" separated) up to its last ".".
std::string NomSansExtension(std::string_view chemin)
{
    // The folder goes first, so a dot in a folder name is not taken for the extension's:
    // "x.y/a.b.qrb" gives "a.b". Without a separator, npos + 1 wraps to 0 and the whole text is
    // kept.
    chemin = chemin.substr(chemin.find_last_of("\\/") + 1);
    return std::string(chemin.substr(0, chemin.rfind('.')));
}

bool AvantSansCasse(const std::string& a, const std::string& b)
{
    return plat::MajusculesAnsi(a) < plat::MajusculesAnsi(b);
}

} // namespace

std::vector<TFichierExclusible> ListeFichiersExclusibles(const std::string& repertoire, const std::string& racine,
                                                         const TListeStrings& exclus)
{
    std::vector<TFichierExclusible> lignes;
    if (repertoire.empty() || !DansRepertoireBase(repertoire, racine))
        return lignes;
    TListeStrings fichiers;
    TStructRepertoire scan;
    scan.Parcourt(repertoire, "", std::string_view("*.qrb"), &fichiers, true);
    fichiers.TrieCroissant();
    for (int i = 0; i < fichiers.DonneNombre(); ++i) {
        const std::string* chemin = fichiers.DonneChaine(i);
        TStructureQRB doc;
        // The file must be loaded before its blocks are examined, so the order of these tests
        // counts. A new document per file keeps blocks from carrying over.
        if (!chemin || !doc.ChargeFichier(*chemin) || ContientFormulaireStandard(doc))
            continue;
        TFichierExclusible f;
        f.nom = NomSansExtension(*chemin);
        // The bare name is looked up, so files of the same name in different sub-folders are
        // marked alike.
        f.exclu = exclus.Cherche(f.nom, false) != nullptr;
        lignes.push_back(std::move(f));
    }
    return lignes;
}

void EcritFichiersExclus(const std::vector<TFichierExclusible>& lignes, TListeStrings& exclus)
{
    // The list is rebuilt from the rows; a name in it that matches no row is not kept.
    exclus.Vide();
    for (const TFichierExclusible& f : lignes)
        if (f.exclu)
            exclus.Ajoute(f.nom);
}

TTraitementsLies ListeTraitementsLies(const TStructureQRB& document, const TtplBlocQRB* propre, std::string_view valeur)
{
    TListeStrings parties;
    parties.AjouteParties(TExplodeToArray(valeur, ";"));
    TTraitementsLies r;
    // The loop runs over the document's steps, not the value's names, so a name that matches no
    // eligible step lands in neither list.
    for (const TtplBlocQRB* b : document.ListeBlocs("tpl_traitement")) {
        const int type = b->DonneTypeTraitement();
        if (b == propre || (type != TRAITEMENT_FORMULAIRE_STANDARD && type != TRAITEMENT_FORMULAIRE_MULTI_LIGNES))
            continue;
        std::string nom = b->DonneNomCle();
        (parties.Cherche(nom, true) ? r.selectionnes : r.disponibles).push_back(std::move(nom));
    }
    std::sort(r.disponibles.begin(), r.disponibles.end(), AvantSansCasse);
    std::sort(r.selectionnes.begin(), r.selectionnes.end(), AvantSansCasse);
    return r;
}

std::string ValeurTraitementsLies(std::vector<std::string> selectionnes)
{
    // The parameter is a copy, so sorting leaves the caller's order alone. "b" and "A" give "A;b";
    // no selection gives an empty text.
    std::sort(selectionnes.begin(), selectionnes.end(), AvantSansCasse);
    std::string r;
    for (size_t i = 0; i < selectionnes.size(); ++i)
        r += (i ? ";" : "") + selectionnes[i];
    return r;
}
