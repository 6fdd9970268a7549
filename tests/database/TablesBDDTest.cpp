// The model side of the table dialogs: base fields of a new table, the field properties as
// values both ways, renaming and special groups of the table properties, the names of triggers
// and routines, and what OK of the tables window does about sys_multi_users.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "BddExemple.h"
#include "base/ListeTabStrings.h"
#include "database/ConfigTable.h"
#include "database/FonctionsBaseTable.h"
#include "database/ListeTablesBDD.h"
#include "database/PtesChamp.h"
#include "database/RoutinesBDD.h"
#include "database/TextesEnClair.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;
namespace pc = ptes_champ;

namespace {

// Puts a field on one line so that a failed comparison shows all of it. Nom already carries the
// table prefix, and just the first label is shown, after a check that there is one.
std::string Resume(const TChampBDD& c)
{
    std::string r = c.Nom + " " + c.Type + c.Taille + " " + c.Cle;
    if (!c.Textes.empty())
        r += " " + c.Textes[0]->CodeLangue + ":" + c.Textes[0]->Texte;
    if (c.SuppressionParParent)
        r += " SUP_PAR";
    return r;
}

TEST(NouvelleTable, KeyLinksAuditAndSynchroFieldsInOrder)
{
    TTableBDD facture("facture");
    TListeTabStrings liens;
    // The second value of a link is its cascade flag: "1" for client gives SUP_PAR on PID_CLIENT,
    // "0" for produit leaves it off.
    liens.AjouteLigne("client", "1");
    liens.AjouteLigne("produit", "0");
    table_bdd::AjouteChampsBase(facture, &liens, "FR");
    // 11 = 1 primary key + 2 links + 8 SYS_ fields. The links take positions 1 and 2 in the order
    // of the list.
    ASSERT_EQ(facture.Champs.size(), 11u);
    // Labels are stored in the ANSI code page, so the accented literal is converted before the
    // bytes are compared.
    EXPECT_EQ(Resume(*facture.Champs[0]), std::string("facture.ID_FACTURE A32 P FR:Clé interne"_ansi));
    EXPECT_EQ(Resume(*facture.Champs[1]), "facture.PID_CLIENT A32 I FR:Lien client SUP_PAR");
    EXPECT_EQ(Resume(*facture.Champs[2]), "facture.PID_PRODUIT A32 I FR:Lien produit");
    const char* suite[] = {"SYS_USER_CREATION",   "SYS_USER_MODIFICATION",  "SYS_DATE_CREATION",
                           "SYS_DATE_MODIFICATION", "SYS_HEURE_CREATION",   "SYS_HEURE_MODIFICATION",
                           "SYS_SYNCHRO_DATE_ENREG", "SYS_SYNCHRO_CODE_POSTE"};
    // The SYS_ fields start at index 3, after the key and the two links; another link in the list
    // would shift this offset.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(facture.Champs[3 + i]->DonneNomCourt(), suite[i]);
    EXPECT_EQ(facture.Moteur, "MyISAM");
    // One check for three flags: it fails as soon as one of them is set on a new table.
    EXPECT_FALSE(facture.AccesPublicAutorise || facture.TypeMultiUsers || facture.ModifiableUsersViewers);
}

// A field of the dossier's languages FR and RU.
struct ChampOuvert {
    // champ is given the address of table, so table is declared before it and outlives it.
    TTableBDD table{"commande"};
    TChampBDD champ{&table};
    std::vector<std::string> codes{"FR", "RU"};
};

TEST(PtesChamp, DecimalNumberWrittenAndReadBack)
{
    ChampOuvert o;
    pc::TAspect aspect;
    // Ouvre returns the values to edit and fills aspect with what the dialog shows. A field
    // without a name opens with an empty one.
    pc::TSaisieChamp s = pc::Ouvre(o.champ, "commande", o.codes, aspect);
    EXPECT_EQ(s.nom, "");
    s.nom = "MONTANT";
    s.type = pc::Numerique;
    s.decimal = true;
    s.taille = "10";
    s.decimales = "2";
    s.typeNumerique = 2;
    // The euro sign as a single byte of the Windows ANSI code page, the form in which the field
    // stores it.
    s.symbole = "\x80";
    s.devant = true;
    // The labels are entered in UTF-8, one for each language code and in the same order: FR, then
    // RU.
    s.libelles = {"Montant \xC3\xA9", "\xD0\xA1\xD1\x83\xD0\xBC\xD0\xBC\xD0\xB0"};
    TListeChamps aucun;
    // An empty message means accepted. The check comes before Ecrit, which is the step that
    // changes the field.
    ASSERT_EQ(pc::Controle(s, o.champ, aucun, "commande", true), "");
    pc::Ecrit(s, o.champ, "commande", o.codes);
    EXPECT_EQ(o.champ.Nom, "commande.MONTANT");
    EXPECT_EQ(o.champ.Type, "R");
    // The whole part and the decimals are joined as "10.2", while NbDecimales holds the 2 again on
    // its own.
    EXPECT_EQ(o.champ.Taille, "10.2");
    EXPECT_EQ(o.champ.NbDecimales, 2);
    EXPECT_EQ(o.champ.TypeNum, 2);
    EXPECT_EQ(o.champ.SymboleMonetaire, "\x80");
    EXPECT_TRUE(o.champ.SymboleDevant);
    EXPECT_EQ(o.champ.TypeVirtuel, 2);
    ASSERT_EQ(o.champ.Textes.size(), 2u);
    // The French label is converted to ANSI and its UTF-8 member stays empty. The Russian one has
    // no ANSI form here, so both of its members hold the same UTF-8 bytes.
    EXPECT_EQ(o.champ.Textes[0]->Texte, "Montant \xE9");
    EXPECT_EQ(o.champ.Textes[0]->TexteUTF8, "");
    EXPECT_EQ(o.champ.Textes[1]->Texte, o.champ.Textes[1]->TexteUTF8);
    // Reopened: the same values, the size as its whole part.
    pc::TSaisieChamp lu = pc::Ouvre(o.champ, "commande", o.codes, aspect);
    EXPECT_EQ(lu.nom, "MONTANT");
    EXPECT_EQ(lu.type, pc::Numerique);
    EXPECT_TRUE(lu.decimal);
    EXPECT_EQ(lu.taille, "10");
    EXPECT_EQ(lu.decimales, "2");
    EXPECT_EQ(lu.typeNumerique, 2);
    EXPECT_TRUE(lu.devant);
    // Whatever the storage, the labels come back in UTF-8, so opening and writing again does not
    // convert them twice.
    EXPECT_EQ(lu.libelles, s.libelles);
}

TEST(PtesChamp, TypeLettersBothWays)
{
    // N and R share index 1: the decimal flag tells them apart on the way back to a letter, and
    // reading the index alone loses that difference.
    const struct {
        const char* lettre;
        int indice;
        bool decimal;
    } cas[] = {{"A", 0, false}, {"N", 1, false}, {"R", 1, true}, {"D", 2, false}, {"H", 3, false},
               {"M", 4, false}, {"B", 5, false}, {"V", 6, false}, {"L", 7, false}, {"T", 8, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(pc::IndiceDuType(c.lettre), c.indice) << c.lettre;
        EXPECT_EQ(pc::LettreDuType(c.indice, c.decimal), c.lettre);
    }
    // An unknown letter gives -1, and -1 gives an empty letter, so neither direction falls back on
    // a real type.
    EXPECT_EQ(pc::IndiceDuType("X"), -1);
    EXPECT_EQ(pc::LettreDuType(-1, false), "");
}

TEST(PtesChamp, OpeningNormalisesKeysAndBuildsTheKeyList)
{
    TTableBDD table("COMMANDE");
    TChampBDD lien(&table);
    lien.Nom = "COMMANDE.PID_CLIENT";
    lien.Cle = "N";
    lien.SuppressionParParent = true;
    pc::TAspect a;
    pc::TSaisieChamp s = pc::Ouvre(lien, "COMMANDE", {}, a);
    // Opening already changes the field itself: a PID_ name marked "N" becomes an index "I" before
    // anything is written with Ecrit.
    EXPECT_EQ(lien.Cle, "I");
    EXPECT_TRUE(a.cleSecondaire);
    EXPECT_TRUE(s.cascade);
    // The parent table in the label is taken from the field name: PID_CLIENT gives CLIENT.
    EXPECT_EQ(a.libelleCascade, std::string("Suppression d'un enregistrement dans la table \"COMMANDE\" effectuée si "
                                            "suppression dans la table \"CLIENT\""_ansi));
    EXPECT_EQ(a.cles, (std::vector<std::string>{"N", "I", "U"}));
    TChampBDD booleen(&table);
    booleen.Nom = "COMMANDE.ACTIF";
    booleen.Type = "B";
    pc::TAspect b;
    pc::Ouvre(booleen, "COMMANDE", {}, b);
    EXPECT_EQ(booleen.Taille, "1");
    // A boolean is not offered the unique key, and its size is set to 1 on opening.
    EXPECT_EQ(b.cles, (std::vector<std::string>{"N", "I"}));
    TChampBDD cle(&table);
    cle.Nom = "COMMANDE.ID_COMMANDE";
    cle.Cle = "P";
    pc::TAspect c;
    pc::Ouvre(cle, "COMMANDE", {}, c);
    EXPECT_TRUE(c.clePrimaire);
    // "P" is offered for a field that is already the primary key; the two fields above did not get
    // it in their lists.
    EXPECT_EQ(c.cles, (std::vector<std::string>{"N", "I", "U", "P"}));
    TChampBDD mdp(&table);
    mdp.Nom = "COMMANDE.SYS_MOT_PASSE";
    pc::TAspect d;
    pc::Ouvre(mdp, "COMMANDE", {}, d);
    // SYS_MOT_PASSE is recognised by its name: its size becomes 60 and it counts as a system field
    // as well.
    EXPECT_EQ(mdp.Taille, "60");
    EXPECT_TRUE(d.systeme && d.motPasse);
}

TEST(PtesChamp, ChecksInOrderAndNothingWrittenOnRefusal)
{
    TTableBDD table("client");
    vttest::AjouteChampExemple(table, "NOM", "A");
    // VILLE is the field being edited and NOM its neighbour, which lets the cases tell a duplicate
    // name from the field's own name.
    TChampBDD& ville = vttest::AjouteChampExemple(table, "VILLE", "A");
    pc::TAspect a;
    pc::TSaisieChamp s = pc::Ouvre(ville, "client", {"FR"}, a);
    // The descriptor has no escape for ":" and reads its tokens back as separators.
    const std::string requete = "Une requête associée ne peut pas contenir le caractère « : », les textes %virgule% "
                                "ou %pointVirgule%, ni leur début suivi d'un séparateur : elle serait relue autrement"_utf8;
    // SYS_ is refused in a new name even in the middle (MON_SYS_X), but accepted for an existing
    // field. PRIX has 5 decimals for 4 digits, so it is refused. VILLE passes because it is the
    // name of the edited field itself. For the query, a start such as "%virgule;" is refused like
    // the full text, while "%doublePoint%" passes.
    const struct {
        std::string nom;
        int type;
        bool decimal;
        std::string taille, decimales, requete;
        bool nouveau;
        std::string message;
    } cas[] = {
        {"", 0, false, "10", "0", "", true, "Nom champ obligatoire"},
        {"MON_SYS_X", 0, false, "10", "0", "", true, "Champs préfixés par <SYS_> réservés au système"_utf8},
        {"SYS_X", 0, false, "10", "0", "", false, ""},
        {"PRIX", 1, true, "4", "5", "", false, "Le nombre de décimales ne peut être supérieur au nombre total de chiffres"_utf8},
        {"NOM", 0, false, "10", "0", "", false, "Nom champ déjà existant"_utf8},
        {"VILLE", 0, false, "10", "0", "", false, ""},
        {"CALCUL", 6, false, "10", "0", "", false, "Requête associée obligatoire"_utf8},
        {"CALCUL", 6, false, "10", "0", "SELECT 1", false, ""},
        {"CALCUL", 6, false, "10", "0", "SELECT 1 WHERE A LIKE '%virgule%'", false, requete},
        {"CALCUL", 6, false, "10", "0", "SELECT '%pointVirgule%'", false, requete},
        {"CALCUL", 6, false, "10", "0", "SELECT '%virgule;'", false, requete},
        {"CALCUL", 6, false, "10", "0", "DATE_FORMAT(D, '%H:%i')", false, requete},
        {"CALCUL", 6, false, "10", "0", "SELECT '%doublePoint%'", false, ""},
    };
    for (const auto& c : cas) {
        // Each case starts from the values as opened, so a type or a query from one row cannot
        // affect the next.
        pc::TSaisieChamp t = s;
        t.nom = c.nom;
        t.type = c.type;
        t.decimal = c.decimal;
        t.taille = c.taille;
        t.decimales = c.decimales;
        t.requete = c.requete;
        // The messages are returned in ANSI, while the expected ones are kept in UTF-8 in the
        // table and converted here.
        EXPECT_EQ(pc::Controle(t, ville, table.Champs, "client", c.nouveau), std::string(plat::Ansi(c.message)))
            << c.nom;
    }
    // The currency symbol is written in the descriptor too: "%EURO%" would read back as the euro.
    for (const auto& [symbole, message] : {std::pair<std::string, std::string>{"\x80", ""},
                                           {"%EURO%", "Un symbole monétaire ne peut pas contenir le caractère « : », les "
                                                      "textes %virgule%, %pointVirgule% ou %EURO%, ni leur début suivi "
                                                      "d'un séparateur : il serait relu autrement"_utf8}}) {
        pc::TSaisieChamp t = s;
        t.type = pc::Numerique;
        t.typeNumerique = 2;
        t.symbole = symbole;
        EXPECT_EQ(pc::Controle(t, ville, table.Champs, "client", false), std::string(plat::Ansi(message))) << symbole;
    }
    // After all these checks the field still has its name: Controle reads the values and does not
    // write them.
    EXPECT_EQ(ville.Nom, "client.VILLE");
    // A virtual field loses its query when its type changes; an alphanumeric one gets size 10.
    pc::TSaisieChamp v = s;
    v.type = pc::Virtuel;
    v.requete = "SELECT 1";
    v.typeZone = pc::ZoneDate;
    pc::Ecrit(v, ville, "client", {"FR"});
    EXPECT_EQ(ville.Type + ville.Requete, "VSELECT 1");
    // The chosen date zone is stored in TypeVirtuel, with the query next to it.
    EXPECT_EQ(ville.TypeVirtuel, 3);
    pc::TSaisieChamp alpha = pc::Ouvre(ville, "client", {"FR"}, a);
    alpha.type = pc::Alpha;
    alpha.taille = "";
    alpha.formatAlpha = 3;
    pc::Ecrit(alpha, ville, "client", {"FR"});
    // The three members are joined to check them at once: "A", then the default size "10" for an
    // empty entry, then nothing for the query.
    EXPECT_EQ(ville.Type + ville.Taille + ville.Requete, "A10");
    EXPECT_EQ(ville.TypeAlpha, 3);
}

TEST(TextesEnClair, RowsByCodeAndStandardOrUtf8Labels)
{
    TListeTextes textes;
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the "e" would become part of it.
    textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Ann\xE9" "e", ""));
    textes.push_back(std::make_unique<TBDDTexteEnClair>("DE", "Jahr", ""));
    textes.push_back(std::make_unique<TBDDTexteEnClair>("RU", "\xD0\x93", "\xD0\x93"));
    const std::vector<std::string> codes{"FR", "RU", "EN"};
    // The rows follow the given codes, not the stored texts: DE is left out as it is not among the
    // codes, and EN, which has no text, gives an empty row.
    EXPECT_EQ(textes_en_clair::LitLignes(textes, codes), (std::vector<std::string>{"Ann\xC3\xA9" "e", "\xD0\x93", ""}));
    // Building goes the other way and makes one text for each code, so the German one disappears
    // from the new list and EN gets an empty one.
    const TListeTextes nouveaux = textes_en_clair::ConstruitTextes(codes, {"Ann\xC3\xA9" "e", "\xD0\x93", ""});
    ASSERT_EQ(nouveaux.size(), 3u);
    EXPECT_EQ(*nouveaux[0], TBDDTexteEnClair("FR", "Ann\xE9" "e", ""));
    EXPECT_EQ(*nouveaux[1], TBDDTexteEnClair("RU", "\xD0\x93", "\xD0\x93"));
    EXPECT_EQ(*nouveaux[2], TBDDTexteEnClair("EN", "", ""));
}

TEST(TextesEnClair, NamesThatConfigConfCannotHoldAreRefused)
{
    // A trailing backslash escapes the next separator; the tokens of the escapes read back as
    // the separators they stand for.
    const std::string jetons = plat::Ansi("Un nom en clair ne peut pas contenir les textes %virgule%, %pointVirgule% ou "
                                          "%doublePoint%, ni leur début suivi d'un séparateur (par exemple « %virgule, ») : "
                                          "il serait relu autrement");
    // Separators on their own ("a,b;c:d") are accepted, as is a lone "%", because they can be
    // written and read back. What is refused is a text that already looks like an escape, whole or
    // cut short by a separator.
    const struct {
        std::string texte, refus;
    } cas[] = {
        {"a,b;c:d", ""},
        {"100 %", ""},
        {"a%virgule%b", jetons},
        {"a%pointVirgule%PasswordBDD=owned", jetons},
        {"%doublePoint%", jetons},
        {"%virgule,", jetons},
        {"%doublePoint,", jetons},
        {"%pointVirgule,", jetons},
        {"C:\\clients\\", "Un nom en clair ne peut pas se terminer par une barre oblique inverse (\\)"},
    };
    // The tested text stands second, after a valid one, so the check has to go past the first row
    // to find it.
    for (const auto& c : cas)
        EXPECT_EQ(textes_en_clair::ControleTextes({"ok", c.texte}), c.refus) << c.texte;
}

TEST(ConfigTable, RenamingBackAndForthKeepsTheKeyOfTheFinalName)
{
    TTableBDD table("clients");
    vttest::AjouteChampExemple(table, "ID_CLIENTS", "A", "P");
    // Has the ID_ prefix but neither the key nor the table's name, so renaming must change its
    // table prefix and nothing else.
    vttest::AjouteChampExemple(table, "ID_ANCIEN", "A");
    vttest::AjouteChampExemple(table, "NOM", "A");
    // The first pass turns ID_CLIENTS into ID_CLIENT and the second turns it back. Each pass has
    // to recognise the key under the name left by the one before.
    for (const char* nom : {"client", "clients"})
        config_table::RenommeChamps(table.Champs, nom);
    EXPECT_EQ(table.Champs[0]->Nom, "clients.ID_CLIENTS");
    config_table::RenommeChamps(table.Champs, "client");
    EXPECT_EQ(table.Champs[0]->Nom, "client.ID_CLIENT");
    EXPECT_EQ(table.Champs[1]->Nom, "client.ID_ANCIEN");
    EXPECT_EQ(table.Champs[2]->Nom, "client.NOM");
}

TEST(ConfigTable, SpecialGroupsAndDeletionKinds)
{
    TTableBDD article("article");
    TListeChamps champs;
    for (const auto& s : config_table::ChampsFichierEncapsule("PHOTO"))
        ASSERT_TRUE(config_table::AjouteChampSpecial(champs, &article, "article", s, "FR"));
    ASSERT_EQ(champs.size(), 5u);
    std::string resume;
    // One word per field: name, then type, size, key and decimals run together. "A100I2" reads as
    // type A, size 100, key I, 2 decimals.
    for (const auto& c : champs)
        resume += c->DonneNomCourt() + ":" + c->Type + c->Taille + c->Cle + std::to_string(c->NbDecimales) + " ";
    EXPECT_EQ(resume, "PHOTO_FICHIER_CONTENU:L10N2 PHOTO_FICHIER_NOM:A100I2 PHOTO_FICHIER_TAILLE:N10N0 "
                      "PHOTO_FICHIER_TYPE:A50N2 PHOTO_FICHIER_DATE:T10I2 ");
    EXPECT_TRUE(config_table::GroupeFichierExiste(champs, "PHOTO"));
    // The group is looked up by its exact name: PHOTO does not count as PHOTO2.
    EXPECT_FALSE(config_table::GroupeFichierExiste(champs, "PHOTO2"));
    // A field whose name is already in the list is refused with false, so adding a group twice
    // creates no duplicates.
    EXPECT_FALSE(config_table::AjouteChampSpecial(champs, &article, "article",
                                                  config_table::ChampsFichierEncapsule("PHOTO")[0], "FR"));
    EXPECT_FALSE(config_table::ContientChampsGeocodage(champs));
    for (const auto& s : config_table::ChampsGeocodage())
        config_table::AjouteChampSpecial(champs, &article, "article", s, "FR");
    EXPECT_TRUE(config_table::ContientChampsGeocodage(champs));
    // Index 5 is the first geocoding field, right after the five of the file group.
    EXPECT_EQ(champs[5]->NbDecimales, 6);
    using S = config_table::Suppression;
    // The kind is found from the name alone, no field is needed. Any ID_ name counts as a primary
    // key, and SYS_MAP_LATITUDE is classed as geocoding although it also starts with SYS_.
    EXPECT_EQ(config_table::GenreSuppression("article.ID_ANCIEN"), S::ClePrimaire);
    EXPECT_EQ(config_table::GenreSuppression("article.SYS_USER_CREATION"), S::Systeme);
    EXPECT_EQ(config_table::GenreSuppression("article.SYS_MAP_LATITUDE"), S::Geocodage);
    EXPECT_EQ(config_table::GenreSuppression("article.PID_CLIENT"), S::Champ);
}

TEST(RoutinesBDD, KeysUniqueAcrossTablesWithoutCaseOrPrefix)
{
    TListeTables tables;
    tables.push_back(std::make_unique<TTableBDD>("client"));
    tables.push_back(std::make_unique<TTableBDD>("commande"));
    auto t = std::make_unique<TTriggerBDD>();
    t->Nom = "VTX_NOM1";
    tables[1]->Triggers.push_back(std::move(t));
    // The key "nom1" matches VTX_NOM1 without its prefix and case. The named table is left out of
    // the search: seen from client the trigger belongs to another table, seen from commande it
    // does not.
    EXPECT_TRUE(routines_bdd::CleTriggerAutreTable("nom1", tables, "client"));
    EXPECT_FALSE(routines_bdd::CleTriggerAutreTable("nom1", tables, "commande"));
    std::vector<std::string> pris;
    // A key is taken if another table has it or if it was already given out here. Without the
    // second test, both calls of CleLibre would return "Nom".
    auto prise = [&](const std::string& c) {
        if (routines_bdd::CleTriggerAutreTable(c, tables, "client"))
            return true;
        for (const auto& p : pris)
            if (p == c)
                return true;
        return false;
    };
    pris.push_back(routines_bdd::CleLibre(prise));
    pris.push_back(routines_bdd::CleLibre(prise));
    // The first call gets "Nom". For the second, "Nom" is in the list and "Nom1" would clash with
    // VTX_NOM1, so the result is "Nom2".
    EXPECT_EQ(pris, (std::vector<std::string>{"Nom", "Nom2"}));
    EXPECT_EQ(routines_bdd::Cle("VTX_"), "");
}

TEST(RoutinesBDD, BodiesKeepLineBreaksAsCrlfTokens)
{
    EXPECT_EQ(routines_bdd::VersTexte("FOR EACH ROW[CRLF]BEGIN[CRLF]END;"), "FOR EACH ROW\r\nBEGIN\r\nEND;");
    // CRLF, a lone LF and a lone CR each become one token. The pair counts once, otherwise a
    // Windows text would get blank lines.
    EXPECT_EQ(routines_bdd::VersCorps("A\r\nB\nC\rD\r\n"), "A[CRLF]B[CRLF]C[CRLF]D[CRLF]");
    EXPECT_EQ(routines_bdd::VersCorps(routines_bdd::VersTexte("x[CRLF]\ty")), "x[CRLF]\ty");
}

TEST(ListeTables, MultiUserTableFollowsTheFlags)
{
    using E = liste_tables::SuiteMultiUsers;
    TListeTables tables;
    tables.push_back(std::make_unique<TTableBDD>("client"));
    EXPECT_EQ(liste_tables::EtatMultiUsers(tables), E::Rien);
    tables[0]->TypeMultiUsers = true;
    // The flag is set on client but sys_multi_users does not exist yet: the state asks to add it.
    // Once it is there, the state goes back to Rien with the flag still set.
    EXPECT_EQ(liste_tables::EtatMultiUsers(tables), E::Ajoute);
    liste_tables::AjouteTableMultiUsers(tables);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1]->Nom, "sys_multi_users");
    EXPECT_EQ(tables[1]->Champs[0]->DonneNomCourt(), "ID_SYS_MULTI_USERS");
    EXPECT_EQ(liste_tables::EtatMultiUsers(tables), E::Rien);
    tables[0]->TypeMultiUsers = false;
    // With no flagged table left, the state proposes the removal; the table itself stays until
    // SupprimeTable is called.
    EXPECT_EQ(liste_tables::EtatMultiUsers(tables), E::ProposeSuppression);
    // The name is compared without case. The second call returns false because the table is
    // already gone, and client is untouched.
    EXPECT_TRUE(liste_tables::SupprimeTable(tables, "SYS_MULTI_USERS"));
    EXPECT_FALSE(liste_tables::SupprimeTable(tables, "sys_multi_users"));
    EXPECT_EQ(tables.size(), 1u);
}

} // namespace
