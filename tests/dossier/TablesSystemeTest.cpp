/*
 * Checks the catalogue of system tables: which fields each entry gives a table, in what order and
 * with what values, and when a table is created, kept or removed. Most tests start from a table
 * without fields, run its catalogue entry on it and inspect the result; others prepare fields by
 * hand to show that present ones are left alone. The outcome depends on two globals, ParamGeneraux
 * for the optional fields and ParamLangues for the label language, which the fixture points at its
 * own members. Settings must therefore be chosen before a table is filled. The "modified" flag is
 * only ever expected to be raised, so tests clear it themselves between steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/TablesSysteme.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace {

// Open dossier's general settings and languages for the duration of a test.
class TablesSysteme : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so settings changed by one test do not reach
    // the next. French is the only language unless a test chooses another.
    void SetUp() override
    {
        ParamGeneraux = &generaux;
        ParamLangues = &langues;
        FixeLangue("FR");
    }
    // The globals point into this fixture, which is destroyed right after; left set, they would
    // dangle.
    void TearDown() override
    {
        ParamGeneraux = nullptr;
        ParamLangues = nullptr;
    }
    // Replaces the whole list, so the given language becomes the only one; null leaves a list
    // without any language.
    void FixeLangue(const char* code)
    {
        TListeLangues l;
        if (code)
            l.push_back(std::make_unique<TParamUneLangue>(code, "langue", true));
        langues.RemplaceLangues(std::move(l));
    }
    // These four settings decide on optional fields. Turned off, they leave out two fields of
    // sys_multi_users (17 to 15), three of sys_users (58 to 55) and one of sys_users_connectes (7
    // to 6).
    void FixeReglages(bool actifs)
    {
        generaux.GoogleCalendrierActivation = actifs;
        generaux.GoogleGmailActivation = actifs;
        generaux.ActivationChatOk = actifs;
        generaux.VerrouFiche = actifs;
    }

    TParamGeneraux generaux;
    TParamLangues langues;
};

// Keeps the order of Champs, which is what the order tests compare; the short name is the one
// without the table prefix.
std::vector<std::string> NomsCourts(const TTableBDD& t)
{
    std::vector<std::string> noms;
    for (const auto& c : t.Champs)
        noms.push_back(c->DonneNomCourt());
    return noms;
}

// Compares with exact letter case and gives -1 for an absent field, so a caller using the result
// as an offset must know that the field is there.
int Position(const TTableBDD& t, const std::string& court)
{
    const auto noms = NomsCourts(t);
    for (size_t i = 0; i < noms.size(); ++i)
        if (noms[i] == court)
            return static_cast<int>(i);
    return -1;
}

// The name must be in the catalogue in its exact letter case: otherwise the index is -1 and the
// access falls outside the array. The leading "::" is needed because the fixture class of the same
// name hides the global array.
const TTableSysteme& Def(const char* nom)
{
    return ::TablesSysteme[IndiceTableSysteme(nom)];
}

// Starts from a table without fields and lets its catalogue entry add them, so the result is a
// complete table under the settings of the moment. The flag is passed on without being cleared
// first; a caller that goes on to test it must reset it.
std::unique_ptr<TTableBDD> Vide(const char* nom, bool& modifie)
{
    auto t = std::make_unique<TTableBDD>(nom);
    Def(nom).Assure(*t, modifie);
    return t;
}

} // namespace

TEST_F(TablesSysteme, EmptyTablesGetTheirFieldsOnceWithTheirPrimaryKey)
{
    // Field counts of an empty table with the four settings on / off.
    const std::map<std::string, std::pair<size_t, size_t>> attendus = {
        {"sys_exchange_deleted", {2, 2}},
        {"sys_multi_users", {17, 15}},
        {"sys_track_emailing", {11, 11}},
        {"sys_unsubscribed_emailing", {2, 2}},
        {"sys_requetes_memorisees", {13, 13}},
        {"sys_cube", {13, 13}},
        {"sys_formulaire_personnalise", {13, 13}},
        {"sys_synchro_parametres", {5, 5}},
        {"sys_synchro_parametres_details", {10, 10}},
        {"sys_synchro_deleted", {4, 4}},
        {"sys_synchro_touchgo_deleted", {2, 2}},
        {"sys_synchro_scripts_names", {4, 4}},
        {"sys_synchro_scripts_instructions", {15, 15}},
        {"sys_synchro_journal", {10, 10}},
        {"sys_exchange_journal", {8, 8}},
        {"sys_google_date_synchro", {2, 2}},
        {"sys_google_journal", {9, 9}},
        {"sys_rgpd_bdd", {6, 6}},
        {"sys_rgpd_tables", {9, 9}},
        {"sys_rgpd_champs", {4, 4}},
        {"sys_chat_messages", {12, 12}},
        {"sys_chat_groupes", {8, 8}},
        {"sys_chat_users_groupes", {9, 9}},
        {"sys_groupes_users", {11, 11}},
        {"sys_droits_users", {12, 12}},
        {"sys_notifications", {26, 26}},
        {"sys_planning_jours_indisponibles", {17, 17}},
        {"sys_histo_navigation", {9, 9}},
        {"sys_notifications_erreurs", {16, 16}},
        {"sys_droits_taches", {14, 14}},
        {"sys_filtrage_users", {11, 11}},
        {"sys_users", {58, 55}},
        {"sys_users_dependances", {11, 11}},
        {"sys_users_connectes", {7, 6}},
        {"sys_users_connectes_historique", {11, 11}},
        {"sys_cti_journal", {8, 8}},
    };
    // Equal sizes here, with the lookup of every catalogue name below, mean that a table added to
    // the catalogue needs a line in this map.
    ASSERT_EQ(attendus.size(), NbTablesSysteme);
    for (bool reglages : {true, false}) {
        FixeReglages(reglages);
        for (const TTableSysteme& def : ::TablesSysteme) {
            SCOPED_TRACE(std::string(def.Nom) + (reglages ? " on" : " off"));
            ASSERT_EQ(attendus.count(def.Nom), 1u);
            bool modifie = false;
            // A fresh table for each entry and each state of the settings, so nothing carries over
            // from the pass before.
            TTableBDD t(def.Nom);
            def.Assure(t, modifie);
            EXPECT_TRUE(modifie);
            const auto& a = attendus.at(def.Nom);
            EXPECT_EQ(t.Champs.size(), reglages ? a.first : a.second);

            // Full names "table.FIELD", each once, owned by the table; the primary key is
            // the first "P" field (none in two tables).
            std::set<std::string> noms;
            std::string cle;
            for (const auto& c : t.Champs) {
                // A search that may only match at position 0 is a "starts with" test:
                // "sys_cube.ID_SYS_CUBE" gives 0, a name with another prefix gives npos.
                EXPECT_EQ(c->Nom.rfind(std::string(def.Nom) + ".", 0), 0u) << c->Nom;
                EXPECT_TRUE(noms.insert(c->Nom).second) << c->Nom;
                // Each field points back to the table that holds it, so a filled table cannot
                // simply be copied elsewhere without setting these pointers again.
                EXPECT_EQ(c->Table, &t);
                if (c->Cle == "P" && cle.empty())
                    cle = c->Nom;
            }
            EXPECT_EQ(t.ClePrimaire, cle);
            // Three cases: two tables have no primary key, sys_users_connectes has one that is not
            // its first field, and everywhere else the key field comes first.
            const std::string nom = def.Nom;
            if (nom == "sys_synchro_deleted" || nom == "sys_synchro_touchgo_deleted")
                EXPECT_EQ(cle, "");
            else if (nom == "sys_users_connectes")
                EXPECT_EQ(cle, "sys_users_connectes.CODE_USER");
            else
                EXPECT_EQ(t.Champs[0]->Nom, cle);

            // Once more: nothing added, the flag left as the caller set it.
            bool encore = false;
            def.Assure(t, encore);
            EXPECT_FALSE(encore);
            EXPECT_EQ(t.Champs.size(), reglages ? a.first : a.second);
        }
    }
}

TEST_F(TablesSysteme, OrderOfEntriesAndFollowUpSteps)
{
    // With the settings on, the optional fields take part in the order being checked.
    FixeReglages(true);
    bool m = false;
    const std::vector<std::string> audit = {"SYS_USER_CREATION",     "SYS_USER_MODIFICATION", "SYS_DATE_CREATION",
                                            "SYS_DATE_MODIFICATION", "SYS_HEURE_CREATION",   "SYS_HEURE_MODIFICATION"};
    // These two groups come back in the same inner order in several tables, so they are written
    // once and joined to each table's own fields.
    const std::vector<std::string> synchro = {"SYS_SYNCHRO_DATE_ENREG", "SYS_SYNCHRO_CODE_POSTE"};
    // Flattens the groups into one list, in the order given.
    auto concat = [](std::vector<std::vector<std::string>> parties) {
        std::vector<std::string> r;
        for (auto& p : parties)
            r.insert(r.end(), p.begin(), p.end());
        return r;
    };

    // Five own fields, six audit fields and two synchronisation fields make the 13 counted in the
    // test above.
    EXPECT_EQ(NomsCourts(*Vide("sys_cube", m)),
              concat({{"ID_SYS_CUBE", "SYS_NOM_CUBE", "SYS_CODE_UTILISATEUR", "SYS_COORDONNEES",
                       "SYS_DIMENSIONS_AFFICHEES"},
                      audit,
                      synchro}));
    // Here the link fields come after the synchronisation ones: 5 + 6 + 2 + 4 = 17. The Google
    // pair at the end is what disappears when the settings are off.
    EXPECT_EQ(NomsCourts(*Vide("sys_multi_users", m)),
              concat({{"ID_SYS_MULTI_USERS", "SYS_PID_TABLE_PRINCIPALE", "CODE_UTILISATEUR", "UTILISATEUR_PRINCIPAL",
                       "NOTIFICATION_EFFECTUEE"},
                      audit,
                      synchro,
                      {"SYS_ID_EXCHANGE", "SYS_DATE_EXCHANGE", "SYS_ID_GOOGLE", "SYS_DATE_GOOGLE"}}));
    // No synchronisation fields in this table: 2 + 6 = 8.
    EXPECT_EQ(NomsCourts(*Vide("sys_chat_groupes", m)), concat({{"ID_SYS_CHAT_GROUPES", "SYS_NOM_GROUPE"}, audit}));

    // The audit fields are not always followed directly by the synchronisation fields. Here
    // position 7 is the last before them, they fill 8 to 13, one more own field takes 14, and the
    // synchronisation pair ends the table at 16.
    auto planning = Vide("sys_planning_jours_indisponibles", m);
    EXPECT_EQ(Position(*planning, "SYS_CODE_JOUR"), 7);
    EXPECT_EQ(Position(*planning, "SYS_HEURE_MODIFICATION"), 13);
    EXPECT_EQ(Position(*planning, "SYS_NOM_PERIODE_AFFICHEE"), 14);
    EXPECT_EQ(Position(*planning, "SYS_SYNCHRO_CODE_POSTE"), 16);

    auto users = Vide("sys_users", m);
    const auto noms = NomsCourts(*users);
    // Stops the test if the count is wrong, since the fixed positions below would otherwise read
    // past the end.
    ASSERT_EQ(noms.size(), 58u);
    EXPECT_EQ(noms[40], "SYS_PHOTO_FICHIER_DATE");
    // Position 40 holds the last own field before the shared ones; the eight audit and
    // synchronisation fields then fill 41 to 48.
    EXPECT_EQ(noms[48], "SYS_SYNCHRO_CODE_POSTE");
    for (int i = 1; i <= 9; ++i) {
        // H1 to H9 close the table: i = 1 gives position 49, i = 9 gives 57, the last of 58.
        const TChampBDD& h = *users->Champs[48 + i];
        EXPECT_EQ(h.Nom, "sys_users.H" + std::to_string(i));
        // Type, size and key joined to compare them at once: type B, size 1, key I.
        EXPECT_EQ(h.Type + h.Taille + h.Cle, "B1I");
        EXPECT_TRUE(h.Textes.empty());
    }
}

TEST_F(TablesSysteme, CreatedFieldValues)
{
    bool m = false;
    struct Cas {
        const char* table;
        const char* champ;
        const char* type;
        const char* taille;
        const char* cle;
        const char* libelle; // UTF-8; "" for none
        bool html;
        int decimales;
    };
    // The same field name can be defined differently from one table to another, so rows come in
    // contrasting pairs. SYS_CODE_UTILISATEUR is 100 long without index mark in one table and 20
    // long with "I" in another; SYS_MESSAGE is HTML in the chat table only. The number of decimals
    // is 2 even for text fields, except in two rows that expect 0.
    const Cas cas[] = {
        {"sys_cube", "SYS_COORDONNEES", "M", "10", "N", "Coordonnées"_utf8, false, 2},
        {"sys_cube", "SYS_USER_CREATION", "A", "20", "I", "Créée par"_utf8, false, 2},
        {"sys_cube", "SYS_SYNCHRO_DATE_ENREG", "T", "10", "I", "Dernière synchro le"_utf8, false, 2},
        {"sys_requetes_memorisees", "SYS_CODE_UTILISATEUR", "A", "100", "N", "Code utilisateur", false, 2},
        {"sys_formulaire_personnalise", "SYS_CODE_UTILISATEUR", "A", "20", "I", "Code utilisateur", false, 2},
        {"sys_synchro_journal", "SYS_FICHIER_TAILLE", "N", "-1", "N", "Taille fichier", false, 2},
        {"sys_google_journal", "SYS_FICHIER_TAILLE", "N", "-1", "N", "Taille fichier", false, 2},
        {"sys_exchange_journal", "SYS_FICHIER_CONTENU", "L", "10", "N", "Contenu fichier", false, 2},
        {"sys_synchro_scripts_instructions", "ID_SYS_SYNCHRO_SCRIPTS_INSTRUCTIONS", "N", "10", "P", "", false, 2},
        {"sys_synchro_scripts_instructions", "SYS_MODE_ECHANGE", "N", "10", "N", "Mode d'échange spécifique"_utf8, false,
         2},
        {"sys_rgpd_bdd", "SYS_NOM_DPO", "M", "10", "N", "Nom du Délégué à la Protection des Données (DPO) (Qui)"_utf8,
         true, 2},
        {"sys_rgpd_bdd", "SYS_DONNEES_PERSONNES_MINEURES", "B", "1", "N",
         "Données concernant personnes mineures (Qui)"_utf8, false, 2},
        {"sys_rgpd_tables", "SYS_DUREE_CONSERVATION", "M", "10", "N", "Durée de conservation (Jusqu'à quand)"_utf8, true,
         2},
        {"sys_chat_messages", "SYS_MESSAGE", "M", "10", "N", "Message", true, 2},
        {"sys_notifications", "SYS_MESSAGE", "M", "10", "N", "Message", false, 2},
        {"sys_notifications_erreurs", "SYS_MESSAGE", "M", "10", "N", "Message", false, 2},
        {"sys_droits_users", "SYS_NO_LIGNE", "N", "10", "N", "", false, 0},
        {"sys_planning_jours_indisponibles", "SYS_NO_LIGNE", "N", "10", "N", "N° de ligne"_utf8, false, 2},
        {"sys_users", "SYS_PHOTO_FICHIER_TAILLE", "N", "10", "N", "", false, 0},
        {"sys_users_connectes_historique", "SYS_DUREE_CONNEXION", "N", "10", "N", "", false, 2},
        {"sys_users_connectes", "ID_SYS_USERS_CONNECTE", "A", "32", "I", "", false, 2},
        {"sys_cti_journal", "SYS_INFOS_APPEL", "A", "500", "N", "", false, 2},
        // One field of each other table.
        {"sys_exchange_deleted", "SYS_ID_EXCHANGE", "A", "300", "I", "", false, 2},
        {"sys_multi_users", "UTILISATEUR_PRINCIPAL", "B", "1", "I", "", false, 2},
        {"sys_track_emailing", "SYS_CATEGORIE_NON_DELIVRE", "A", "25", "I", "", false, 2},
        {"sys_unsubscribed_emailing", "SYS_EMAIL_UNSUBSCRIBED", "A", "100", "I", "", false, 2},
        {"sys_synchro_parametres", "SYS_DESCRIPTIF_POSTE", "A", "250", "N", "Descriptif", false, 2},
        {"sys_synchro_parametres_details", "SYS_FREQUENCE_EXECUTION_AUTO", "N", "10", "N", "Fréquence (secondes)"_utf8,
         false, 2},
        {"sys_synchro_deleted", "SYS_REAFFECTATION_FICHE_OK", "B", "1", "N", "Réaffectation fiche"_utf8, false, 2},
        {"sys_synchro_touchgo_deleted", "SYS_NOM_TABLE", "A", "50", "I", "", false, 2},
        {"sys_synchro_scripts_names", "SYS_HEURES_INDISPONIBILITE", "A", "60", "N", "Heures indisponibilité"_utf8, false,
         2},
        {"sys_google_date_synchro", "SYS_DATE_DERNIERE_SYNCHRO", "T", "10", "I", "", false, 2},
        {"sys_rgpd_champs", "SYS_CATEGORIE_DONNEES", "A", "3", "N", "Catégorie de données personnelles (Quoi)"_utf8, false,
         2},
        {"sys_chat_groupes", "SYS_NOM_GROUPE", "A", "50", "I", "Nom groupe", false, 2},
        {"sys_chat_users_groupes", "PID_SYS_CHAT_GROUPES", "A", "32", "I", "", false, 2},
        {"sys_groupes_users", "SYS_NOM_GROUPE", "A", "35", "N", "", false, 2},
        {"sys_histo_navigation", "SYS_POLICE", "A", "30", "N", "Police texte", false, 2},
        {"sys_droits_taches", "SYS_CODE_AUTORISATION", "A", "1", "I", "", false, 2},
        {"sys_filtrage_users", "SYS_TABLE_FILTREE", "A", "30", "I", "", false, 2},
        {"sys_users_dependances", "SYS_CODE_UTILISATEUR_LIE", "A", "20", "I", "", false, 2},
        {"sys_users", "SYS_NO_TEL_CTI", "A", "200", "N", "", false, 2},
        // The entries under a setting (all on here).
        {"sys_users", "SYS_MAIL_GOOGLE", "A", "120", "N", "", false, 2},
        {"sys_users", "SYS_INTEGRATION_GMAIL_OK", "B", "1", "N", "", false, 2},
        {"sys_users", "SYS_CHAT_OK", "B", "1", "N", "", false, 2},
        {"sys_users_connectes", "SYS_ID_FICHE_VERROUILLEE", "A", "32", "I", "", false, 2},
        {"sys_multi_users", "SYS_ID_GOOGLE", "A", "1024", "I", "", false, 2},
        {"sys_multi_users", "SYS_DATE_GOOGLE", "T", "10", "I", "", false, 2},
    };
    // Needed for the last rows, whose fields are absent when their setting is off.
    FixeReglages(true);
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.table) + "." + c.champ);
        // The table must stay alive in t while f is used, because f points at a field the table
        // owns.
        auto t = Vide(c.table, m);
        const TChampBDD* f = t->ChercheChamp(std::string(c.table) + "." + c.champ);
        // An assertion, not an expectation: the lines below read through the pointer.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Type, c.type);
        EXPECT_EQ(f->Taille, c.taille);
        EXPECT_EQ(f->Cle, c.cle);
        EXPECT_EQ(f->FormatMemoHTML, c.html);
        EXPECT_EQ(f->NbDecimales, c.decimales);
        // A field with a label has exactly one text, in the fixture's language; a field without
        // one has no text at all, rather than an empty one.
        if (*c.libelle) {
            ASSERT_EQ(f->Textes.size(), 1u);
            EXPECT_EQ(f->Textes[0]->CodeLangue, "FR");
            // The table above is written in UTF-8 while the field holds the label in the 8-bit
            // character set, so the expected text is converted before the comparison.
            EXPECT_EQ(f->Textes[0]->Texte, plat::Ansi(c.libelle));
            EXPECT_EQ(f->Textes[0]->TexteUTF8, "");
        } else {
            EXPECT_TRUE(f->Textes.empty());
        }
        // Everything else is the empty field's.
        TChampBDD vide(nullptr);
        // Compared with a newly built field instead of written values, so a change of the defaults
        // does not break this test, but a catalogue entry that sets one of these members does.
        EXPECT_EQ(f->TypeNum, vide.TypeNum);
        EXPECT_EQ(f->TypeAlpha, vide.TypeAlpha);
        EXPECT_EQ(f->TypeVirtuel, vide.TypeVirtuel);
        EXPECT_EQ(f->Requete, "");
        EXPECT_FALSE(f->MotPasseChiffre || f->MemoGrandeTaille || f->SuppressionParParent);
    }
}

TEST_F(TablesSysteme, LabelLanguage)
{
    struct Cas {
        const char* langue; // null: no language
        const char* attendu;
        bool utf8;
    };
    // "GB" becomes "EN" in the label, another code such as "DE" stays as it is, and without a
    // language the code is empty.
    for (const Cas& c : {Cas{nullptr, "", false}, Cas{"GB", "EN", false}, Cas{"DE", "DE", true}}) {
        FixeLangue(c.langue);
        generaux.CharSet = c.utf8 ? "UTF-8" : "ISO-8859-15";
        bool m = false;
        // Not a system table: the audit fields can be added to any table.
        TTableBDD t("clients");
        AssureChampsAudit(t, m);
        ASSERT_EQ(t.Champs.size(), 6u);
        // The label exists even when there is no language; only its code is then empty. The
        // expected text is cut into two literals because the "e" after \xE9 is a hexadecimal digit
        // and would be taken into the escape.
        const TBDDTexteEnClair& l = *t.Champs[0]->Textes[0];
        EXPECT_EQ(l.CodeLangue, c.attendu);
        // 8-bit label even in a UTF-8 dossier.
        EXPECT_EQ(l.Texte, "Cr\xE9\xE9" "e par");
        EXPECT_EQ(l.TexteUTF8, "");
    }
    // No settings loaded at all: no language, every setting off.
    ParamLangues = nullptr;
    // With both globals null the fields must still be created: 55 of them, the same number as with
    // every setting off.
    ParamGeneraux = nullptr;
    bool m = false;
    auto users = Vide("sys_users", m);
    EXPECT_EQ(users->Champs.size(), 55u);
    EXPECT_EQ(users->ChercheChamp("sys_users.SYS_USER_CREATION")->Textes[0]->CodeLangue, "");
}

TEST_F(TablesSysteme, PresentFieldsAreNeverChanged)
{
    TTableBDD cube("sys_cube");
    // Adds a blank field and returns a plain pointer to it. The pointer stays good while the list
    // grows, because the list moves its unique_ptr elements and not the fields they own.
    auto ajoute = [&cube]() {
        cube.Champs.push_back(std::make_unique<TChampBDD>(&cube));
        return cube.Champs.back().get();
    };
    auto code = ajoute();
    code->Nom = "sys_cube.sys_code_utilisateur"; // other letter case: counts as present
    code->Type = "N";
    code->Taille = "50";
    code->Cle = "N";
    auto coord = ajoute();
    coord->Nom = "sys_cube.SYS_COORDONNEES";
    // Three texts, where the catalogue would give one: they must all survive.
    for (const char* l : {"FR", "EN", "DE"})
        coord->Textes.push_back(std::make_unique<TBDDTexteEnClair>(l, std::string("c ") + l, ""));
    auto id = ajoute();
    // The table part of the name is in another letter case too, and the field still counts as the
    // present identifier.
    id->Nom = "SYS_CUBE.ID_SYS_CUBE";
    id->Type = "N";
    cube.ClePrimaire = ""; // primary-key field present: its name stays empty
    auto audit = ajoute();
    audit->Nom = "sys_cube.SYS_DATE_CREATION";
    audit->Type = "A";
    audit->Taille = "99";

    bool m = false;
    AssureTableCube(cube, m);
    EXPECT_TRUE(m);
    // The primary key's name is filled in only when its field is added, not when the field is
    // found.
    EXPECT_EQ(cube.ClePrimaire, "");
    EXPECT_EQ(code->Type + code->Taille + code->Cle, "N50N");
    EXPECT_EQ(coord->Textes.size(), 3u);
    EXPECT_EQ(id->Type, "N");
    // Four fields were there and nine are added, which makes the usual 13. SYS_DATE_CREATION keeps
    // its place among the first four, so the audit group below lacks it.
    EXPECT_EQ(audit->Type + audit->Taille, "A99");
    // Missing entries are appended after the present fields, in catalogue order.
    EXPECT_EQ(NomsCourts(cube),
              (std::vector<std::string>{"sys_code_utilisateur", "SYS_COORDONNEES", "ID_SYS_CUBE", "SYS_DATE_CREATION",
                                        "SYS_NOM_CUBE", "SYS_DIMENSIONS_AFFICHEES", "SYS_USER_CREATION",
                                        "SYS_USER_MODIFICATION", "SYS_DATE_MODIFICATION", "SYS_HEURE_CREATION",
                                        "SYS_HEURE_MODIFICATION", "SYS_SYNCHRO_DATE_ENREG",
                                        "SYS_SYNCHRO_CODE_POSTE"}));

    // A table lacking one entry in the middle gets it at the end.
    FixeReglages(true);
    auto users = Vide("sys_users", m);
    // The field is known to exist here, with the settings on; a position of -1 would make this
    // erase invalid.
    users->Champs.erase(users->Champs.begin() + Position(*users, "H5"));
    // Filling the table raised the flag; it must be down again to show that the single missing
    // field raises it.
    m = false;
    AssureTableUsers(*users, m);
    EXPECT_TRUE(m);
    EXPECT_EQ(users->Champs.back()->Nom, "sys_users.H5");

    // Audit fields twice: nothing added the second time, the flag left alone.
    TTableBDD t("clients");
    bool premier = false, second = false;
    AssureChampsAudit(t, premier);
    AssureChampsAudit(t, second);
    EXPECT_TRUE(premier);
    EXPECT_FALSE(second);
    EXPECT_EQ(t.Champs.size(), 6u);
    // Starts at true and must still be true after a call that adds nothing: the functions raise
    // the flag but do not lower it, so one flag can gather the result of several calls.
    bool vrai = true;
    AssureChampsSynchro(t, vrai);
    AssureChampsSynchro(t, vrai);
    EXPECT_TRUE(vrai);
    // The six audit fields plus two synchronisation fields, added once in spite of the two calls.
    EXPECT_EQ(t.Champs.size(), 8u);
}

TEST_F(TablesSysteme, LinkFieldsOfTheSynchronisations)
{
    TTableBDD t("agenda");
    t.Champs.push_back(std::make_unique<TChampBDD>(&t));
    t.Champs.back()->Nom = "AGENDA.sys_date_exchange"; // present in other letter case: kept as it is
    t.Champs.back()->Type = "D";
    bool m = false;
    AssureChampsLiensExchange(t, m);
    AssureChampsLiensGoogle(t, m);
    EXPECT_TRUE(m);
    std::vector<std::string> lus;
    // One line of text per field: name, then type, size and key run together, then " label" when
    // it has a text.
    for (const auto& c : t.Champs)
        lus.push_back(c->Nom + " " + c->Type + c->Taille + c->Cle + (c->Textes.empty() ? "" : " label"));
    // In the first entry only the D was set above; 10 and N are the values of a blank field. The
    // Exchange date being present, only the identifier is added for that side, while Google gets
    // both of its fields. None of them carries a label.
    EXPECT_EQ(lus, (std::vector<std::string>{"AGENDA.sys_date_exchange D10N", "agenda.SYS_ID_EXCHANGE A300I",
                                             "agenda.SYS_ID_GOOGLE A1024I", "agenda.SYS_DATE_GOOGLE T10I"}));
    // No link field is a primary key, so the table's key name stays empty.
    EXPECT_EQ(t.ClePrimaire, "");
    m = false;
    AssureChampsLiensExchange(t, m);
    AssureChampsLiensGoogle(t, m);
    EXPECT_FALSE(m);
}

TEST_F(TablesSysteme, SettingsOffSkipButNeverRemove)
{
    FixeReglages(true);
    bool m = false;
    auto users = Vide("sys_users", m);
    auto connectes = Vide("sys_users_connectes", m);
    auto multi = Vide("sys_multi_users", m);
    // The tables were filled with everything on; turning the settings off now must neither remove
    // the optional fields nor report a change.
    FixeReglages(false);
    m = false;
    AssureTableUsers(*users, m);
    AssureTableUsersConnectes(*connectes, m);
    AssureTableMultiUsers(*multi, m);
    EXPECT_FALSE(m);
    EXPECT_NE(users->ChercheChamp("sys_users.SYS_CHAT_OK"), nullptr);
    EXPECT_NE(users->ChercheChamp("sys_users.SYS_MAIL_GOOGLE"), nullptr);
    EXPECT_NE(connectes->ChercheChamp("sys_users_connectes.SYS_ID_FICHE_VERROUILLEE"), nullptr);
    // Still 17, where a table built with the settings off would have 15.
    EXPECT_EQ(multi->Champs.size(), 17u);

    // One setting at a time.
    generaux.ActivationChatOk = true;
    TTableBDD u("sys_users");
    AssureTableUsers(u, m);
    EXPECT_NE(u.ChercheChamp("sys_users.SYS_CHAT_OK"), nullptr);
    EXPECT_EQ(u.ChercheChamp("sys_users.SYS_INTEGRATION_GMAIL_OK"), nullptr);
    EXPECT_EQ(u.Champs.size(), 56u);
}

TEST_F(TablesSysteme, PlanningIdentifierOfTypeNBecomesA32)
{
    struct Cas {
        const char* type;
        bool migre;
    };
    // Only the exact type "N" is converted; the lower-case "n" and the longer "NN" are left as
    // they are.
    for (const Cas& c : {Cas{"N", true}, Cas{"n", false}, Cas{"A", false}, Cas{"D", false}, Cas{"NN", false}}) {
        SCOPED_TRACE(c.type);
        bool m = false;
        // The table is complete before the type is changed, so no field is missing and the flag
        // can only be raised by the conversion.
        auto t = Vide("sys_planning_jours_indisponibles", m);
        TChampBDD& id = *t->Champs[0];
        id.Type = c.type;
        // Size, key, label and key name are all given values that the catalogue would not produce,
        // to show which of them the conversion touches: the size becomes "32" along with type "A",
        // the others stay.
        id.Taille = "11";
        id.Cle = "I";
        id.Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", "Id", ""));
        t->ClePrimaire = "autre";
        m = false;
        AssureTablePlanningJoursIndisponibles(*t, m);
        EXPECT_EQ(m, c.migre);
        EXPECT_EQ(id.Type, c.migre ? "A" : c.type);
        EXPECT_EQ(id.Taille, c.migre ? "32" : "11");
        EXPECT_EQ(id.Cle, "I");
        EXPECT_EQ(id.Textes.size(), 1u);
        EXPECT_EQ(t->ClePrimaire, "autre");
        EXPECT_EQ(t->Champs.size(), 17u);
    }
}

TEST_F(TablesSysteme, LoadOrderAndConditions)
{
    // The order of the array is the order of loading, so the fixed positions below matter. The
    // constant NbTablesSystemeAvantLiensSynchro is the index of the first table of the second
    // part: the entry just before it closes the first part.
    ASSERT_EQ(::TablesSysteme.size(), 36u);
    EXPECT_STREQ(::TablesSysteme[0].Nom, "sys_users");
    EXPECT_STREQ(::TablesSysteme[NbTablesSystemeAvantLiensSynchro - 1].Nom, "sys_cti_journal");
    EXPECT_STREQ(::TablesSysteme[NbTablesSystemeAvantLiensSynchro].Nom, "sys_synchro_touchgo_deleted");
    EXPECT_STREQ(::TablesSysteme[35].Nom, "sys_rgpd_champs");
    EXPECT_EQ(IndiceTableSysteme("sys_multi_users"), 32);
    // The search uses exact letter case and returns -1 for a name it does not find.
    EXPECT_EQ(IndiceTableSysteme("SYS_USERS"), -1);
    EXPECT_EQ(IndiceTableSysteme("clients"), -1);

    // Synchronisation fields given by a load.
    for (const char* oui : {"clients", "sys_cube", "sys_users", "sys_multi_users", "sys_notifications", "SYS_CHAT_X"})
        EXPECT_TRUE(RecoitChampsSynchroAuChargement(oui)) << oui;
    // "ma_sys_synchro" is refused although the text is not at its start, while "SYS_CHAT_X" above
    // is accepted, so the match is made anywhere in the name but with exact letter case. The
    // longer "sys_users_connectes_historique" is refused where "sys_users" is accepted.
    for (const char* non : {"sys_synchro_parametres", "ma_sys_synchro", "sys_users_connectes_historique",
                            "sys_chat_groupes", "sys_rgpd_bdd", "sys_histo_navigation", "sys_cti_journal",
                            "sys_exchange_deleted", "sys_track_emailing"})
        EXPECT_FALSE(RecoitChampsSynchroAuChargement(non)) << non;

    // Kept or removed.
    EXPECT_TRUE(TableSystemeActive(Def("sys_cube"), false));
    // For this table the second argument decides; sys_cube is kept even when it is false.
    EXPECT_FALSE(TableSystemeActive(Def("sys_multi_users"), false));
    EXPECT_TRUE(TableSystemeActive(Def("sys_multi_users"), true));
    // The chat tables follow their setting and not the second argument: refused here with true,
    // accepted below with false once the setting is on.
    EXPECT_FALSE(TableSystemeActive(Def("sys_chat_messages"), true));
    generaux.ActivationChatOk = true;
    EXPECT_TRUE(TableSystemeActive(Def("sys_chat_users_groupes"), false));

    TGestionnaireBDD bdd("essai");
    bdd.Tables.push_back(std::make_unique<TTableBDD>("clients"));
    bdd.Tables.push_back(std::make_unique<TTableBDD>("sys_chat_groupes"));
    // Kept to name the table to the removal below. The list owns the table, so this pointer must
    // not be used after that call.
    TTableBDD* chat = bdd.Tables.back().get();
    bool m = false;
    // Null says that the dossier does not have the table yet: it is created, filled, put at the
    // end of the list and returned.
    TTableBDD* cube = AppliqueTableSysteme(bdd, Def("sys_cube"), nullptr, true, m);
    EXPECT_TRUE(m);
    ASSERT_EQ(bdd.Tables.size(), 3u);
    EXPECT_EQ(bdd.Tables.back().get(), cube);
    EXPECT_EQ(cube->Champs.size(), 13u);

    m = false;
    // A complete table that is already there comes back as the same object, without any change
    // reported.
    EXPECT_EQ(AppliqueTableSysteme(bdd, Def("sys_cube"), cube, true, m), cube);
    EXPECT_FALSE(m);
    // Not wanted and not there: nothing is created, and the flag stays down.
    EXPECT_EQ(AppliqueTableSysteme(bdd, Def("sys_multi_users"), nullptr, false, m), nullptr);
    EXPECT_FALSE(m);
    // The chat setting is on at this point, yet the table is removed: the fourth argument alone
    // decides here, so the caller has to work out beforehand whether the table is active.
    EXPECT_EQ(AppliqueTableSysteme(bdd, Def("sys_chat_groupes"), chat, false, m), nullptr);
    EXPECT_TRUE(m);
    ASSERT_EQ(bdd.Tables.size(), 2u);
    EXPECT_EQ(bdd.Tables[0]->Nom, "clients");
    // The removal closes the gap and keeps the order, so sys_cube moves from position 2 to 1.
    EXPECT_EQ(bdd.Tables[1]->Nom, "sys_cube");
}
