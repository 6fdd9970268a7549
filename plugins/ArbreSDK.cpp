/*
 * Builds the editor's tree as plain nested nodes and decides what text a chosen node inserts.
 * ConstruitArbreSDK mixes fixed groups with entries read from the zones, the document, the input
 * objects and the database; a null pointer simply adds no entries. TexteInsertionSDK sees only the
 * texts of a node and its ancestors, so the labels given to the nodes here must stay identical to
 * those it compares.
 */
#include "plugins/ArbreSDK.h"

#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;

namespace {

// Shared by the group's label and the test in TexteInsertionSDK, so that the two cannot drift
// apart.
constexpr std::string_view TablesChamps = "Tables/Champs";

TNoeudSDK Groupe(std::string_view texte, std::initializer_list<const char*> entrees, bool deplie)
{
    TNoeudSDK g{std::string(texte), {}, deplie};
    for (const char* e : entrees)
        g.Enfants.push_back({e, {}, false});
    return g;
}

TNoeudSDK Feuille(std::string texte, const std::vector<std::string>& enfants)
{
    TNoeudSDK n{std::move(texte), {}, false};
    for (const std::string& e : enfants)
        n.Enfants.push_back({e, {}, false});
    return n;
}

// Copies the first cell of each row, in row order; a row without that cell is skipped, so the
// result may be shorter than the table.
std::vector<std::string> PremiereColonne(const TListeTabStrings& table)
{
    std::vector<std::string> r;
    for (int i = 0; i < table.DonneNombre(); ++i)
        if (const std::string* c = table.DonneCellule(i, 0))
            r.push_back(*c);
    return r;
}

} // namespace

std::vector<TNoeudSDK> ConstruitArbreSDK(const std::vector<std::string>& zonesTransmises, const TStructureQRB* document,
                                        const TListeObjetsSaisie* objets, TGestionnaireBDD* bdd)
{
    std::vector<TNoeudSDK> arbre;

    TNoeudSDK variables{"Traitement des variables", {}, true};
    if (!zonesTransmises.empty())
        variables.Enfants.push_back(Feuille("VTX_Variable_Get", zonesTransmises));
    std::vector<std::string> zones;
    if (document) {
        TListeTabStrings table;
        document->RecenseZones(table, false, false, false, false);
        zones = PremiereColonne(table);
    }
    // Key names join the document's zones in one list before the sort, so both kinds end up
    // interleaved. A name present in both appears twice, as duplicates are not removed.
    if (objets)
        for (const auto& o : *objets)
            if (o)
                zones.push_back(o->NomZone);
    // The order is by byte value: "Zone" comes before "age", and accented letters come after the
    // plain ones.
    std::sort(zones.begin(), zones.end());
    if (!zones.empty())
        variables.Enfants.push_back(Feuille("VTX_Variable_Set", zones));
    variables.Enfants.push_back({"VTX_FichierQrb2CodeHtml", {}, false});
    arbre.push_back(std::move(variables));

    // The group is filled in three steps so that the container node, which has children of its
    // own, keeps its place between the fixed entries.
    TNoeudSDK transmission = Groupe("Transmission à Vantortool"_ansi,
                                    {"VTX_Transmet_ValeursDirectes", "VTX_Transmet_PanneauCentral", "VTX_Transmet_Fenetre"},
                                    true);
    std::vector<std::string> conteneurs;
    if (document) {
        TListeTabStrings table;
        document->RecenseConteneurs(table, false);
        conteneurs = PremiereColonne(table);
    }
    // Added even without containers, unlike the two variable nodes: it is then a plain entry,
    // which inserts "VTX_Transmet_Conteneur();".
    transmission.Enfants.push_back(Feuille("VTX_Transmet_Conteneur", conteneurs));
    for (const char* e : {"VTX_Transmet_MessageErreur", "VTX_Transmet_MessageInfo", "VTX_Transmet_CodeJavascript"})
        transmission.Enfants.push_back({e, {}, false});
    arbre.push_back(std::move(transmission));

    arbre.push_back(Groupe("Base de données"_ansi,
                           {"VTX_BDD_Ouvre", "VTX_BDD_Ferme", "VTX_BDD_LitEnregistrements", "VTX_BDD_ExecuteRequete",
                            "VTX_BDD_Handle", "VTX_BDD_GenereId", "VTX_BDD_EscapeString"},
                           true));
    arbre.push_back(Groupe("FTP", {"VTX_FTP_Upload", "VTX_FTP_Download"}, true));
    arbre.push_back(Groupe("Macros chemins/url",
                           {"DirRoot", "UrlRoot", "DirSystem", "DirSystemPlugins", "DirWorkTmpUser",
                            "DirWorkTmpUserRelatif", "UrlWorkTmpUser", "DirWorkTmpRoot", "DirWorkUsers",
                            "DirWorkUsersRelatif", "UrlWorkUsers", "DirWorkSystem", "DirWorkSystemRelatif",
                            "UrlWorkSystem", "DirPrivate1", "UrlPrivate1", "DirPrivate2", "UrlPrivate2", "DirPrivate3",
                            "UrlPrivate3", "VTX_UtilisateurCourant"},
                           false));

    TNoeudSDK tables{std::string(TablesChamps), {}, false};
    if (bdd) {
        // Sorting reorders the caller's own lists, so it is done before each walk starts and never
        // during one.
        bdd->TrieTables();
        for (const auto& t : bdd->Tables) {
            if (!t)
                continue;
            t->TrieChamps();
            TNoeudSDK noeud{t->Nom, {}, false};
            // Fields of type "V" get no node, but a table left with no field still shows.
            for (const auto& c : t->Champs)
                if (c && c->Type != "V")
                    noeud.Enfants.push_back({c->DonneNomCourt(), {}, false});
            tables.Enfants.push_back(std::move(noeud));
        }
    }
    arbre.push_back(std::move(tables));

    arbre.push_back(Groupe("Traitements avancés"_ansi,
                           {"VTX_Obj_Edition", "VTX_Obj_Export", "VTX_Zip_Dossier", "VTX_Unzip_Fichier",
                            "VTX_Vide_Dossier"},
                           true));
    return arbre;
}

std::optional<std::string> TexteInsertionSDK(const std::string& texte, const std::string& parent,
                                             const std::string& grandParent, bool aParent)
{
    // A node without a parent is a group. The two variable nodes only hold names, so they insert
    // nothing themselves.
    if (!aParent || texte == "VTX_Variable_Get" || texte == "VTX_Variable_Set")
        return std::nullopt;
    if (parent == "VTX_Variable_Get")
        return "VTX_Variable_Get('" + texte + "');";
    // For a zone "nom" this gives "VTX_Variable_Set('nom', [variable/constante avec valeur]);",
    // the bracketed part being for the user to replace.
    if (parent == "VTX_Variable_Set")
        return "VTX_Variable_Set('" + texte + "', [variable/constante avec valeur]);";
    if (parent == "VTX_Transmet_Conteneur")
        return "VTX_Transmet_Conteneur('" + texte + "', [code html transmis]);";
    // A table has this group as parent, a field has it as grandparent; both insert their bare
    // name, with no call around it.
    if (parent == TablesChamps || grandParent == TablesChamps)
        return texte;
    // Whatever is left is inserted as a call without arguments, the path macros included:
    // "DirRoot" gives "DirRoot();".
    return texte + "();";
}
