// The map task editors opened through the dispatch and driven as a user would: zone, table and
// container lists, the per-mode keys, refusals, and a reopened task saved unchanged giving the
// same bytes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteEditeurs.h"
#include "PiloteInspecteur.h"
#include "PiloteTaches.h"
#include "base/ListeTabStrings.h"
#include "database/qt/FAssistantRequete.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "tasks/StructTplLien.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenLienBase.h"
#include "tests/database/BddExemple.h"
#include "tests/tasks/DocumentTaches.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// A form screen with value zones (a label left out), a list screen with a heading and a body
// form, and a fixed-form screen.
const std::string Ecrans =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n        NomCle=FICHE\r\n    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=CLIENTS.LAT,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=CLIENTS.LNG,Left=5,Top=20,Width=50,Height=17]\r\n"
    "            [Type=OBJET_LIBELLE_HTML,Id=TITRE,Left=5,Top=40,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=0\r\n        NomCle=LISTE\r\n    [/tpl_config]\r\n"
    "    [tpl_bloc_entete]\r\n        [tpl_formulaire:Hauteur=20]\r\n"
    "            [Type=OBJET_LIBELLE_HTML,Id=T1,Left=5,Top=0,Width=50,Height=17]\r\n        [/tpl_formulaire]\r\n"
    "    [/tpl_bloc_entete]\r\n    [tpl_bloc_corps]\r\n        [tpl_formulaire:Hauteur=20]\r\n"
    "            [Type=OBJET_CHAMP_HTML,Id=CLIENTS.ADR,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_bloc_corps]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=5\r\n        NomCle=FIXE\r\n    [/tpl_config]\r\n"
    "    [tpl_formulaire:Hauteur=20]\r\n"
    "        [Type=OBJET_LIBELLE_HTML,Id=T2,Left=5,Top=0,Width=50,Height=17]\r\n    [/tpl_formulaire]\r\n"
    "[/tpl_traitement]\r\n";

// The document once its first task is made: the task container goes second.
std::string AvecTaches(const std::string& liens)
{
    // The search starts at 1 to step over the block that opens the text at 0, so it stops at
    // LISTE's block and the task container lands between FICHE and LISTE.
    const size_t second = Ecrans.find("[tpl_traitement]", 1);
    return Ecrans.substr(0, second) + Classeur(liens) + Ecrans.substr(second);
}

// The label TITRE sits on the same form as these two zones but is not a value zone, so it is not
// expected either.
const QStringList ZonesValeurs{"CLIENTS.LAT", "CLIENTS.LNG"};   // not the list screen's

using Cartes = EditeursTaches;

// Runs on the formula editor: its zones and fields are noted, its text replaced, OK pressed.
void QuandFormule(const QString& texte, QStringList* zones = nullptr, QStringList* champs = nullptr)
{
    // Must be called before the click that opens the formula editor, since it prepares what will
    // be done there. The text is captured by copy, but the two lists are captured as pointers and
    // have to outlive the dialog.
    QuandModal<TDlgFormule>([texte, zones, champs](TDlgFormule* d) {
        // A null list means the caller does not care, and a null table is skipped. Names are
        // appended, so a list used twice would keep its first content.
        for (auto [liste, table] : {std::pair{zones, d->DonneZonesEcran()}, std::pair{champs, d->DonneZonesBDD()}})
            if (liste && table)
                for (int i = 0; i < table->DonneNombre(); ++i)
                    *liste << Q(*table->DonneCellule(i, 0));
        vttest::Enfant<QsciScintilla>(*d, "AdvMemo1")->setText(texte);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
}

QComboBox* Liste(QWidget* d, const char* nom)
{
    return Enfant<QComboBox>(d, nom);
}

QString Choisi(QWidget* d, const char* nom)
{
    return Liste(d, nom)->currentText();
}

bool Coche(QWidget* d, const char* nom)
{
    return Enfant<QCheckBox>(d, nom)->isChecked();
}

// Opens the task of that key, presses OK without changing anything.
void RouvreEtValide(const char* cle)
{
    // Read afresh from the document on each call, so the editor opens on the last saved state and
    // not on what a test loaded earlier.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    // Set up before ModifieLien, which does not return until the editor is closed.
    QuandEditeur([](TFenLienBase* d) { Clique(d, "btnOK"); });
    EXPECT_TRUE(ModifieLien(nullptr, TrouveStructLien(cle, liens), nullptr, cle, nullptr));
}

// A design surface on each form of the document, holding the zones given for its form index.
class Surfaces {
public:
    // Forms are numbered in document order. With the screens above, 0 is FICHE, 1 and 2 are the
    // heading and body of LISTE, and 3 is FIXE; a tuple's first number must be one of these.
    Surfaces(TStructureQRB& doc, std::initializer_list<std::tuple<int, std::uint16_t, const char*>> zones)
    {
        doc.RecenseFormulaires(formulaires_);
        for (TFormulaireQRB* f : formulaires_) {
            surfaces_.push_back(std::make_unique<TStructFenetreIntegree>());
            // The form gets a plain pointer; the surface itself belongs to surfaces_.
            f->Surface = surfaces_.back().get();
        }
        for (const auto& [i, type, id] : zones) {
            // The zone is built on its surface, filled in, then handed over to that surface, which
            // owns it from then on.
            auto* z = new TTableauZoneType(surfaces_[static_cast<size_t>(i)].get(), nullptr);
            z->CodeType = type;
            z->Id = id;
            surfaces_[static_cast<size_t>(i)]->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        }
    }
    // The body runs before the members are destroyed, so the forms let go of the surfaces while
    // these still exist. The forms belong to the document, hence a Surfaces object must be
    // declared after it in order to die first.
    ~Surfaces()
    {
        for (TFormulaireQRB* f : formulaires_)
            f->Surface = nullptr;
    }

private:
    std::vector<TFormulaireQRB*> formulaires_;
    // Held through unique_ptr so that a surface keeps its address when the vector grows, as the
    // forms already point to it.
    std::vector<std::unique_ptr<TStructFenetreIntegree>> surfaces_;
};

TEST(ZonesCartes, StoredIndexesOutsideTheGroupGiveTheDefault)
{
    // With a group of 4 the valid indexes run from 0 to 3, so "4" and "-1" fall back to 0.
    // Surrounding blanks are accepted, but "2x" is refused as a whole and not read as 2.
    const std::pair<const char*, int> cas[] = {{"0", 0}, {"3", 3}, {" 2 ", 2}, {"4", 0}, {"-1", 0},
                                               {"abc", 0}, {"2x", 0}, {"", 0}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(cartes::IndiceStocke(texte, 4), attendu) << texte;
}

TEST(ZonesCartes, ScreensListsContainersAndNumericColumns)
{
    // The added tab holds a type 1 step without a key, which gives the empty name found after
    // "LISTE" in the expected lists.
    DocumentTaches doc(Ecrans + "[tpl_classeur_onglets]\r\n    [tpl_onglet:x]\r\n        [tpl_traitement]\r\n"
                                "            [tpl_config]\r\n                TypeTraitement=1\r\n"
                                "            [/tpl_config]\r\n        [/tpl_traitement]\r\n    [/tpl_onglet]\r\n"
                                "[/tpl_classeur_onglets]\r\n");
    EXPECT_EQ(cartes::ListesCarte(&doc.document), (std::vector<std::string>{"LISTE", ""}));
    EXPECT_TRUE(cartes::ConteneursCarte(&doc.document).empty());   // no design window yet
    // Containers of form and fixed screens (twice when twice placed); not of the list screen.
    Surfaces s(doc.document, {{0, ZONE_CADRE, "CARTE"}, {0, ZONE_SAISIE, "X"}, {2, ZONE_CHAMP, "LISTE.NUM"},
                              {2, ZONE_CADRE, "AUTRE"}, {3, ZONE_CADRE, "CARTE"}});
    // Form 0 and form 3 both hold a frame named CARTE, and it comes back twice. AUTRE is a frame
    // too, but it sits on form 2, the body of the list.
    EXPECT_EQ(cartes::ConteneursCarte(&doc.document), (std::vector<std::string>{"CARTE", "CARTE"}));
    EXPECT_EQ(cartes::ColonnesNumeriques(&doc.document, "LISTE"), std::vector<std::string>{"LISTE.NUM"});
    EXPECT_TRUE(cartes::ColonnesNumeriques(&doc.document, "FICHE").empty());
    // An empty key matches nothing, even though the document has a list without a name.
    EXPECT_TRUE(cartes::ColonnesNumeriques(&doc.document, "").empty());
}

TEST_F(Cartes, CurrentPositionStoresTheChosenZonesOrEmptyValues)
{
    // The two stored names test the matching: PARTIE is no zone of the screens and shows as empty,
    // while clients.lng finds CLIENTS.LNG whatever its case.
    DocumentTaches doc(Ecrans + Classeur(Lien({"NomCle=POS", "Type=Map_Localisation_Courante",
                                                "MAPZoneLatitude=PARTIE", "MAPZoneLongitude=clients.lng"})));
    QStringList offertes;
    QString latitude, longitude;
    QuandEditeur([&](TFenLienBase* d) {
        offertes = Elements(Liste(d, "cboChampLatitude"));
        latitude = Choisi(d, "cboChampLatitude");
        longitude = Choisi(d, "cboChampLongitude");
        Clique(d, "btnOK");
    });
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "POS", nullptr));
    EXPECT_EQ(offertes, ZonesValeurs);
    EXPECT_EQ(latitude, "");
    EXPECT_EQ(longitude, "CLIENTS.LNG");
    // The second task gets a key and nothing else, to show that both coordinates may stay empty
    // without a refusal.
    QuandEditeur([](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "ICI");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 40, false));
    // Saving rewrites what the lists showed: the unknown PARTIE becomes an empty value, its key
    // being kept, and clients.lng takes the spelling of the zone. The new task follows the old
    // one.
    const std::string attendu = Ecrans + Classeur(Lien({"NomCle=POS", "Type=Map_Localisation_Courante",
                                                        "MAPZoneLatitude=", "MAPZoneLongitude=CLIENTS.LNG"}) +
                                                  Lien({"NomCle=ICI", "Type=Map_Localisation_Courante",
                                                        "MAPZoneLatitude=", "MAPZoneLongitude="}));
    EXPECT_EQ(doc.Texte(), attendu);
    EXPECT_TRUE(messages.messages.empty());
    // Saving a second time changes nothing, since the values are already in the form the editor
    // writes.
    RouvreEtValide("POS");
    EXPECT_EQ(doc.Texte(), attendu);
}

TEST_F(Cartes, GeocodingNeedsAMapTableAndKeepsOrDropsItsQuery)
{
    TGestionnaireBDD bdd("demo");
    RemplitBddExemple(bdd);
    // The SYS_MAP_LATITUDE column is what gets this table offered; the example tables, loaded
    // beside it, do not appear in the list.
    auto lieux = std::make_unique<TTableBDD>("lieux");
    AjouteChampExemple(*lieux, "ID_LIEUX", "A", "P");
    AjouteChampExemple(*lieux, "ADRESSE", "A");
    AjouteChampExemple(*lieux, "SYS_MAP_LATITUDE", "N");
    bdd.Tables.push_back(std::move(lieux));
    // The global points to a local object, so it has to be set back to null before the test ends.
    GestionnaireBDD = &bdd;
    const std::string requete = "        [tpl_requete]\r\n            TitreRequete=R\r\n        [/tpl_requete]\r\n";
    // Written out by hand because the query block stands between two keys, which shows whether
    // saving keeps it at that place.
    const std::string geo = "    [tpl_lien]\r\n        NomCle=GEO\r\n        Type=Map_Geocodage\r\n"
                            "        MAPTableBDD=lieux\r\n        MAPAdresseAConvertir=lieux.ADRESSE\r\n" +
                            requete + "        MAPGeocodageSilencieux=1\r\n    [/tpl_lien]\r\n";
    DocumentTaches doc(Ecrans + Classeur(geo));

    // New task: refused without a table; the address formula offers the table's fields only.
    QStringList tables, zones, champs;
    // Starts as true, the opposite of what is expected, so a handler that never ran could not pass
    // the check.
    bool actifs = true;
    QuandEditeur([&](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "NOUVEAU");
        tables = Elements(Liste(d, "cboTablesBDD"));
        auto* adresse = Enfant<QPushButton>(d, "btnAdresseAConvertir");
        actifs = adresse->isEnabled();
        // The button is off when the editor opens and comes on a little later; a click before that
        // would do nothing and prove nothing.
        EXPECT_TRUE(Attends([adresse] { return adresse->isEnabled(); }));
        adresse->click();   // no table: nothing opens
        // Refused with the message about the table. The editor stays open, so the same handler
        // goes on to fill in the form.
        Clique(d, "btnOK");
        Choisit(Liste(d, "cboTablesBDD"), "lieux");
        // Prepared just before the click, as the formula editor runs inside the click itself.
        QuandFormule("lieux.ADRESSE+' FRANCE'", &zones, &champs);
        adresse->click();
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 36, false));
    EXPECT_FALSE(actifs);
    EXPECT_EQ(tables, QStringList{"lieux"});
    EXPECT_TRUE(zones.empty());
    // The fields come in upper case and in alphabetical order, not in the order in which they were
    // added to the table.
    EXPECT_EQ(champs, (QStringList{"LIEUX.ADRESSE", "LIEUX.ID_LIEUX", "LIEUX.SYS_MAP_LATITUDE"}));
    EXPECT_EQ(Textes(), std::vector<std::string>{"Nom de la table obligatoire"});
    // The silent option was left off and no query was made, so neither leaves a key or a block in
    // the new task.
    const std::string nouveau = Lien({"NomCle=NOUVEAU", "Type=Map_Geocodage", "MAPTableBDD=lieux",
                                      "MAPAdresseAConvertir=lieux.ADRESSE+' FRANCE'"});
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(geo + nouveau));

    // Reopened and saved as it is: the same bytes, query included.
    RouvreEtValide("GEO");
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(geo + nouveau));
    // The query emptied in the wizard, then the task cancelled: the stored query stays.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    // The same edits are made twice, first given up with btnAnnuler and then confirmed with btnOK,
    // so the button alone explains the difference in the document.
    for (const char* fin : {"btnAnnuler", "btnOK"}) {
        QuandEditeur([fin](TFenLienBase* d) {
            auto* bouton = Enfant<QPushButton>(d, "btnRequete");
            EXPECT_TRUE(Attends([bouton] { return bouton->isEnabled(); }));
            QuandModal<TFenAssistantRequete>([](TFenAssistantRequete* r) {
                // Checked again on the second pass, where it proves that cancelling the task also
                // gave up the change already confirmed in the wizard.
                EXPECT_EQ(vttest::Enfant<QCheckBox>(*r, "cacRequeteDefautOk")->isChecked(), true);
                vttest::Enfant<QCheckBox>(*r, "cacRequeteDefautOk")->click();
                Clique(r, "btnOK");
            });
            bouton->click();
            // The stored value is 1, so this click turns the option off.
            Enfant<QCheckBox>(d, "cacGeocodageSilencieux")->click();
            Clique(d, fin);
        });
        ModifieLien(nullptr, liens[0].get(), nullptr, "GEO", nullptr);
        if (std::string_view(fin) == "btnAnnuler") {
            EXPECT_EQ(doc.Texte(), Ecrans + Classeur(geo + nouveau));
        }
    }
    // Confirmed: the emptied query and the silent option are gone.
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(Lien({"NomCle=GEO", "Type=Map_Geocodage", "MAPTableBDD=lieux",
                                                   "MAPAdresseAConvertir=lieux.ADRESSE"}) +
                                             nouveau));
    // Done before bdd is destroyed, otherwise the global would keep pointing to a dead object.
    GestionnaireBDD = nullptr;
}

TEST_F(Cartes, GeocodingQueryHoldingOnlyCommentsIsDropped)
{
    TGestionnaireBDD bdd("demo");
    auto lieux = std::make_unique<TTableBDD>("lieux");
    // One coordinate column is enough here: this table has a longitude and no latitude, and the
    // task on it can still be saved.
    AjouteChampExemple(*lieux, "SYS_MAP_LONGITUDE", "N");
    bdd.Tables.push_back(std::move(lieux));
    GestionnaireBDD = &bdd;
    // The query block is there but holds just a comment, which counts as having no query at all.
    DocumentTaches doc(Classeur("    [tpl_lien]\r\n        NomCle=GEO\r\n        Type=Map_Geocodage\r\n"
                                "        MAPTableBDD=lieux\r\n        [tpl_requete]\r\n            /* note */\r\n"
                                "        [/tpl_requete]\r\n        MAPFiltreFixeBDD=lieux.X=1\r\n    [/tpl_lien]\r\n"));
    RouvreEtValide("GEO");
    // The block goes while the fixed filter behind it stays. The address formula was missing and
    // is added at the end with an empty value, as it is not an optional key.
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=GEO", "Type=Map_Geocodage", "MAPTableBDD=lieux",
                                          "MAPFiltreFixeBDD=lieux.X=1", "MAPAdresseAConvertir="})));
    GestionnaireBDD = nullptr;
}

TEST_F(Cartes, OneAddressNeedsBothCoordinateZonesAndDropsEmptyOptionalOnes)
{
    // Both optional zones are filled in here, so the test can later empty one and see that the
    // other is left alone.
    DocumentTaches doc(Ecrans + Classeur(Lien({"NomCle=UNE", "Type=Map_Geocodage_ponctuel_ram",
                                                "MAPAdresseAConvertir=CLIENTS.ADR", "MAPZoneLatitude=CLIENTS.LAT",
                                                "MAPZoneLongitude=CLIENTS.LNG", "MAPZoneAdresseGeocodee=CLIENTS.LNG",
                                                "MAPZoneQualiteGeocodage=CLIENTS.LAT"})));
    QStringList optionnelles;
    QuandEditeur([&](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "AUTRE");
        optionnelles = Elements(Liste(d, "cboZoneQualiteGeocodage"));
        EXPECT_EQ(Choisi(d, "cboZoneAdresseGeocodee"), "");
        // The first two presses of OK are refused, for the latitude and then for the longitude; a
        // single message comes up each time, and the third press saves.
        Clique(d, "btnOK");
        Choisit(Liste(d, "cboZoneLatitude"), "CLIENTS.LAT");
        Clique(d, "btnOK");
        Choisit(Liste(d, "cboZoneLongitude"), "CLIENTS.LNG");
        Choisit(Liste(d, "cboZoneQualiteGeocodage"), "CLIENTS.LAT");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 37, false));
    // The optional list starts with an empty item, which is how a user takes a zone away again.
    EXPECT_EQ(optionnelles, QStringList{""} + ZonesValeurs);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Zone Latitude obligatoire", "Zone Longitude obligatoire"}));
    // The address may be empty and its key is still written, whereas the geocoded address zone,
    // left empty, gets no key.
    const std::string autre = Lien({"NomCle=AUTRE", "Type=Map_Geocodage_ponctuel_ram", "MAPAdresseAConvertir=",
                                    "MAPZoneLatitude=CLIENTS.LAT", "MAPZoneLongitude=CLIENTS.LNG",
                                    "MAPZoneQualiteGeocodage=CLIENTS.LAT"});
    const std::string avant = doc.Texte();
    // UNE is saved again while AUTRE stands behind it in the document, so the comparison also
    // shows that the neighbouring task is untouched.
    RouvreEtValide("UNE");
    EXPECT_EQ(doc.Texte(), avant);
    // The empty item chosen for the geocoded address removes its key.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QuandEditeur([](TFenLienBase* d) {
        EXPECT_EQ(Choisi(d, "cboZoneAdresseGeocodee"), "CLIENTS.LNG");
        Choisit(Liste(d, "cboZoneAdresseGeocodee"), "");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "UNE", nullptr));
    // MAPZoneAdresseGeocodee is gone and the remaining keys keep their order.
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(Lien({"NomCle=UNE", "Type=Map_Geocodage_ponctuel_ram",
                                                   "MAPAdresseAConvertir=CLIENTS.ADR", "MAPZoneLatitude=CLIENTS.LAT",
                                                   "MAPZoneLongitude=CLIENTS.LNG",
                                                   "MAPZoneQualiteGeocodage=CLIENTS.LAT"}) +
                                             autre));
}

TEST_F(Cartes, OnePointContainerCoordinatesModeAndDefaults)
{
    DocumentTaches doc(Ecrans);
    // PAS_LISTE is placed on form 2, the body of the list screen, to show that such a frame is not
    // offered.
    Surfaces s(doc.document, {{0, ZONE_CADRE, "CARTE"}, {3, ZONE_CADRE, "BLOC"}, {2, ZONE_CADRE, "PAS_LISTE"}});
    QStringList conteneurs;
    // The flags start at the opposite of the expected values, so the checks fail if the handler
    // does not run.
    bool integre = false, latLong = false, plan = false, cochees = true, conteneurVisible = false,
         adresseCachee = false;
    QString zoom;
    QuandEditeur([&](TFenLienBase* d) {
        conteneurs = Elements(Liste(d, "cboConteneurGoogleMaps"));
        integre = RadioCoche(d, Q("Conteneur intégré"_ansi));
        latLong = RadioCoche(d, "Latitude/Longitude");
        plan = RadioCoche(d, "Plan seul");
        zoom = Choisi(d, "cboZoomCarte");
        cochees = Coche(d, "cacStreetView") || Coche(d, "cacInfosAfficheesAuChargementCarte");
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents,
        // so it suits panels nested in a dialog.
        conteneurVisible = !Liste(d, "cboConteneurGoogleMaps")->isHidden();
        adresseCachee = Enfant(d, "btnAdresseComplete")->isHidden();
        Saisit(d, "edtNomCle", "PT");
        // Four presses of OK in all: refused for the container, the latitude and the longitude in
        // that order, then accepted once each has been chosen.
        Clique(d, "btnOK");
        Choisit(Liste(d, "cboConteneurGoogleMaps"), "CARTE");
        Clique(d, "btnOK");
        Choisit(Liste(d, "cboZoneLatitude"), "CLIENTS.LAT");
        Clique(d, "btnOK");
        Choisit(Liste(d, "cboZoneLongitude"), "CLIENTS.LNG");
        Choisit(Liste(d, "cboZoomCarte"), "12");
        CliqueRadio(d, "Satellite seul");
        Clique(d, "cacStreetView");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 39, false));
    // Sorted by name: CARTE is on an earlier form than BLOC but comes after it.
    EXPECT_EQ(conteneurs, (QStringList{"BLOC", "CARTE"}));
    EXPECT_TRUE(integre && latLong && plan && conteneurVisible && adresseCachee);
    EXPECT_FALSE(cochees);
    EXPECT_EQ(zoom, "8");
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Conteneur GoogleMaps obligatoire", "Zone Latitude obligatoire",
                                                  "Zone Longitude obligatoire"}));
    // The choices made above are stored as numbers: "Satellite seul" gives 2 and the Street View
    // box gives 1.
    const std::string lien = Lien({"NomCle=PT", "Type=Map_Afficher_Un_Point", "MAPFmlInformationsAffichees=",
                                   "MAPConteneurGoogleMaps=CARTE", "MAPZoneLatitude=CLIENTS.LAT",
                                   "MAPZoneLongitude=CLIENTS.LNG", "MAPInfosStreetView=1", "MAPFacteurZoom=12",
                                   "MAPTypeRepresentationCarte=2"});
    // The document had no task container, so this first task creates one, placed after the first
    // screen.
    EXPECT_EQ(doc.Texte(), AvecTaches(lien));
    RouvreEtValide("PT");
    EXPECT_EQ(doc.Texte(), AvecTaches(lien));

    // Address mode in an external window: the zones go back and forth but only the address is kept.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QuandEditeur([](TFenLienBase* d) {
        CliqueRadio(d, Q("Fenêtre externe"_ansi));
        EXPECT_TRUE(Liste(d, "cboConteneurGoogleMaps")->isHidden());
        CliqueRadio(d, Q("Adresse complète"_ansi));
        EXPECT_TRUE(Liste(d, "cboZoneLatitude")->isHidden());
        QuandFormule("CLIENTS.ADR");
        Clique(d, "btnAdresseComplete");
        // Going back to coordinates finds the latitude still chosen: changing mode hides the lists
        // without emptying them, and what is dropped is settled at saving.
        CliqueRadio(d, "Latitude/Longitude");
        EXPECT_EQ(Choisi(d, "cboZoneLatitude"), "CLIENTS.LAT");
        CliqueRadio(d, Q("Adresse complète"_ansi));
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "PT", nullptr));
    // The container and both coordinate keys are deleted, since neither the window nor the mode
    // uses them now. The keys that remain keep their places and the address is added at the end.
    const std::string adresse = Lien({"NomCle=PT", "Type=Map_Afficher_Un_Point", "MAPFmlInformationsAffichees=",
                                      "MAPInfosStreetView=1", "MAPFacteurZoom=12", "MAPTypeRepresentationCarte=2",
                                      "MAPAdresseComplete=CLIENTS.ADR"});
    EXPECT_EQ(doc.Texte(), AvecTaches(adresse));
    bool externe = false, modeAdresse = false;
    // No key names the window or the mode. Both are worked out when the task is opened: no
    // container means an external window, and a stored address means address mode.
    QuandEditeur([&](TFenLienBase* d) {
        externe = RadioCoche(d, Q("Fenêtre externe"_ansi));
        modeAdresse = RadioCoche(d, Q("Adresse complète"_ansi));
        Clique(d, "btnOK");
    });
    // The document has changed since the list was read, so it is read again before the editor is
    // opened on it.
    ChargeListeLiens(liens);
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "PT", nullptr));
    EXPECT_TRUE(externe && modeAdresse);
    EXPECT_EQ(doc.Texte(), AvecTaches(adresse));
}

TEST_F(Cartes, StoredMapKindsOutsideTheGroupOpenOnTheFirstItem)
{
    // The group's indexes run from 0 to 3. "3" is the last valid one and selects "Plan et relief";
    // the three others fall back to 0, "Plan seul".
    for (const char* type : {"abc", "7", "-1", "3"}) {
        DocumentTaches doc(Classeur(Lien({"NomCle=PT", "Type=Map_Afficher_Un_Point",
                                          (std::string("MAPTypeRepresentationCarte=") + type).c_str()})));
        bool plan = false, relief = false;
        QuandEditeur([&](TFenLienBase* d) {
            plan = RadioCoche(d, "Plan seul");
            relief = RadioCoche(d, "Plan et relief");
            // Cancelled, because the test is about what is shown on opening and not about what
            // would be saved.
            Clique(d, "btnAnnuler");
        });
        TListeStructLiens liens;
        ChargeListeLiens(liens);
        ModifieLien(nullptr, liens[0].get(), nullptr, "PT", nullptr);
        EXPECT_EQ(plan, std::string_view(type) != "3") << type;
        EXPECT_EQ(relief, std::string_view(type) == "3") << type;
    }
}

TEST_F(Cartes, PointsOfAListPanelsModesAndKeptKeys)
{
    DocumentTaches doc(Ecrans);
    // CLIENTS.CA is a field on the body of LISTE, and becomes the numeric column offered once that
    // list is the stored one.
    Surfaces s(doc.document, {{0, ZONE_CADRE, "CARTE"}, {2, ZONE_CHAMP, "CLIENTS.CA"}});
    QStringList listes, colonnes, bulle;
    bool panneaux = false, cercleCache = false, cercleMontre = false, rayonMontre = false;
    QString nombre;
    QuandEditeur([&](TFenLienBase* d) {
        listes = Elements(Liste(d, "cboNomTraitement"));
        colonnes = Elements(Liste(d, "cboColonneNumerique"));
        nombre = Enfant<QLineEdit>(d, "edtNombrePointsTraites")->text();
        panneaux = !Enfant(d, "PanelPoints")->isHidden() && Enfant(d, "PanelItineraire")->isHidden() &&
                   Enfant(d, "PanelStatistique")->isHidden();
        cercleCache = Enfant(d, "cacCerclePointReference")->isHidden();
        // The options unfold in steps: the reference point shows the circle box, and ticking that
        // one shows the list of radius fields.
        Clique(d, "cacPointReference");
        cercleMontre = !Enfant(d, "cacCerclePointReference")->isHidden();
        Clique(d, "cacCerclePointReference");
        rayonMontre = !Liste(d, "cboChampRayonCercle")->isHidden();
        Saisit(d, "edtNomCle", "PTS");
        Choisit(Liste(d, "cboConteneurGoogleMaps"), "CARTE");
        // Refused because no list is chosen yet. The container was chosen just before, so the list
        // is the one thing missing.
        Clique(d, "btnOK");
        Choisit(Liste(d, "cboNomTraitement"), "LISTE");
        Choisit(Liste(d, "cboChampRayonCercle"), "CLIENTS.LAT");
        CliqueRadio(d, Q("Mode itinéraire"_ansi));
        EXPECT_FALSE(Enfant(d, "PanelItineraire")->isHidden());
        Clique(d, "cacPointArrivee");
        Choisit(Liste(d, "cboChampLatitudeArrivee"), "CLIENTS.LAT");
        QuandFormule("'fin'");
        Clique(d, "btnBulleInfoArrivee");
        // 30 is above the 23 points of an itinerary. The second OK shows the message but still
        // saves, and 30 is what gets stored.
        Saisit(d, "edtNombrePointsTraites", "30");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 38, false));
    EXPECT_EQ(listes, (QStringList{"", "LISTE"}));
    EXPECT_TRUE(colonnes.empty());   // the columns come from the list selected at opening
    EXPECT_EQ(nombre, "23");
    EXPECT_TRUE(panneaux && cercleCache && cercleMontre && rayonMontre);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Nom de liste obligatoire",
                                                  std::string("En mode itinéraire, le nombre maximum de points "
                                                              "intermédiaires autorisés par GoogleMaps est 23 (sans "
                                                              "compter l'origine et la destination)"_ansi)}));
    // The reference point and circle radius chosen in points mode leave no flag or radius here, as
    // the task is saved in itinerary mode. The reference coordinates are written nonetheless, with
    // empty values.
    EXPECT_EQ(doc.Texte(),
              AvecTaches(Lien({"NomCle=PTS", "Type=Map_Afficher_Points", "MAPTypeTraitementCarte=1",
                                      "MAPTypeRepresentationCarte=0", "MAPNomCleListe=LISTE",
                                      "MAPFmlInformationsAffichees=", "MAPConteneurGoogleMaps=CARTE",
                                      "MAPFacteurZoom=8", "MAPInfosStreetView=0", "MAPNbPointsMaxiTraites=30",
                                      "MAPChampLatitudeReference=", "MAPChampLongitudeReference=",
                                      "MAPFmlInformationsDepart=", "MAPAffichagePointArriveeOk=1",
                                      "MAPChampLatitudeArrivee=CLIENTS.LAT", "MAPChampLongitudeArrivee=",
                                      "MAPFmlInformationsArrivee='fin'"})));
    const std::string itineraire = doc.Texte();
    RouvreEtValide("PTS");
    EXPECT_EQ(doc.Texte(), itineraire);
    // The task was just saved again with its 30 points in itinerary mode. Emptying the list here
    // lets the later check speak for points mode alone.
    messages.messages.clear();

    // Back to points mode: the arrival keys and bubbles stay; the columns of the stored list are
    // offered, and the points' bubble offers them.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QuandEditeur([&](TFenLienBase* d) {
        // LISTE is now the stored list when the editor opens, so its numeric column is offered,
        // unlike when the task was new.
        colonnes = Elements(Liste(d, "cboColonneNumerique"));
        CliqueRadio(d, "Mode points");
        auto* b = Enfant<QPushButton>(d, "btnInformationAffichee");
        EXPECT_TRUE(Attends([b] { return b->isEnabled(); }));
        QuandFormule("CLIENTS.CA", &bulle);
        b->click();
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "PTS", nullptr));
    EXPECT_EQ(colonnes, QStringList{"CLIENTS.CA"});
    EXPECT_EQ(bulle, QStringList{"CLIENTS.CA"});
    // Compared with the itinerary, two values change: the mode goes from 1 to 0 and the bubble
    // formula is filled in. The arrival keys, which points mode does not use, stay as they were.
    const std::string points = Lien({"NomCle=PTS", "Type=Map_Afficher_Points", "MAPTypeTraitementCarte=0",
                                     "MAPTypeRepresentationCarte=0", "MAPNomCleListe=LISTE",
                                     "MAPFmlInformationsAffichees=CLIENTS.CA", "MAPConteneurGoogleMaps=CARTE",
                                     "MAPFacteurZoom=8", "MAPInfosStreetView=0", "MAPNbPointsMaxiTraites=30",
                                     "MAPChampLatitudeReference=", "MAPChampLongitudeReference=",
                                     "MAPFmlInformationsDepart=", "MAPAffichagePointArriveeOk=1",
                                     "MAPChampLatitudeArrivee=CLIENTS.LAT", "MAPChampLongitudeArrivee=",
                                     "MAPFmlInformationsArrivee='fin'"});
    EXPECT_EQ(doc.Texte(), AvecTaches(points));
    EXPECT_TRUE(messages.messages.empty());   // 30 points say nothing outside itinerary mode

    // Statistics mode: the reference keys go, the column and radii come.
    QuandEditeur([](TFenLienBase* d) {
        // The minimum is filled in and the maximum left out, to show that an empty radius is
        // accepted and still written.
        CliqueRadio(d, "Mode statistique");
        Choisit(Liste(d, "cboColonneNumerique"), "CLIENTS.CA");
        Saisit(d, "edtDiametreValeurMinimale", "100");
        Clique(d, "btnOK");
    });
    ChargeListeLiens(liens);
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "PTS", nullptr));
    // The two reference coordinates are deleted, but the departure bubble and the arrival keys are
    // kept. The three statistics keys were not there before and follow at the end.
    EXPECT_EQ(doc.Texte(), AvecTaches(Lien({"NomCle=PTS", "Type=Map_Afficher_Points",
                                                   "MAPTypeTraitementCarte=2", "MAPTypeRepresentationCarte=0",
                                                   "MAPNomCleListe=LISTE", "MAPFmlInformationsAffichees=CLIENTS.CA",
                                                   "MAPConteneurGoogleMaps=CARTE", "MAPFacteurZoom=8",
                                                   "MAPInfosStreetView=0", "MAPNbPointsMaxiTraites=30",
                                                   "MAPFmlInformationsDepart=", "MAPAffichagePointArriveeOk=1",
                                                   "MAPChampLatitudeArrivee=CLIENTS.LAT", "MAPChampLongitudeArrivee=",
                                                   "MAPFmlInformationsArrivee='fin'",
                                                   "MAPColonneNumeriqueStatistique=CLIENTS.CA",
                                                   "MAPDiametreValeurMinimale=100", "MAPDiametreValeurMaximale="})));
}

TEST_F(Cartes, ItineraryWithDepartureAndArrivalNeedsNoList)
{
    // The stored task names a list and has both end points, so taking the list away in the editor
    // leaves the end points as the sole reason to accept it.
    DocumentTaches doc(Ecrans + Classeur(Lien({"NomCle=IT", "Type=Map_Afficher_Points", "MAPNomCleListe=LISTE",
                                                "MAPTypeTraitementCarte=1", "MAPAffichagePointReferenceOk=1",
                                                "MAPAffichagePointArriveeOk=1", "MAPItineraireOptimise=1"})));
    bool depart = false, reference = false, optimise = false, externe = false;
    QuandEditeur([&](TFenLienBase* d) {
        // One stored key, MAPAffichagePointReferenceOk, ticks both the departure box of the
        // itinerary and the reference box of the points.
        depart = Coche(d, "cacPointDepart");
        reference = Coche(d, "cacPointReference");
        optimise = RadioCoche(d, Q("Optimisation automatique de l'itinéraire"_ansi));
        externe = RadioCoche(d, Q("Fenêtre externe"_ansi));
        // Without a list an itinerary is still accepted here, as departure and arrival are both
        // ticked; no message comes up.
        Choisit(Liste(d, "cboNomTraitement"), "");
        Clique(d, "btnOK");
    });
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    EXPECT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "IT", nullptr));
    EXPECT_TRUE(depart && reference && optimise && externe);
    EXPECT_TRUE(messages.messages.empty());
    // The emptied list loses its key. Keys already stored keep their places, and the missing ones
    // follow with the editor's defaults, such as zoom 8 and 23 points. No container key is written
    // for an external window.
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(Lien({"NomCle=IT", "Type=Map_Afficher_Points",
                                                   "MAPTypeTraitementCarte=1", "MAPAffichagePointReferenceOk=1",
                                                   "MAPAffichagePointArriveeOk=1", "MAPItineraireOptimise=1",
                                                   "MAPTypeRepresentationCarte=0", "MAPFmlInformationsAffichees=",
                                                   "MAPFacteurZoom=8", "MAPInfosStreetView=0",
                                                   "MAPNbPointsMaxiTraites=23", "MAPChampLatitudeReference=",
                                                   "MAPChampLongitudeReference=", "MAPFmlInformationsDepart=",
                                                   "MAPChampLatitudeArrivee=", "MAPChampLongitudeArrivee=",
                                                   "MAPFmlInformationsArrivee="})));
}

} // namespace
