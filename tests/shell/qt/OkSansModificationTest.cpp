// An OK without edits changes nothing. On the program started on a copy of the sample, every
// QRB of its dossiers is opened from the main window; on its design windows each zone's
// properties and the window's own properties (the screen's or the form's) are opened with a
// double click, as the user opens them, and accepted with their OK button untouched; the step
// editors are the QRB's own view. The QRB is then saved. The table and field properties are
// opened from the "Tables" menu and accepted the same way. Every file of the dossier keeps the
// bytes of the sample.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "designer/TextesPanneau.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "support/EnfantNomme.h"
#include "support/ServeurHttpTest.h"
#include "tasks/StructTplLien.h"
#include "tasks/TypesLiens.h"
#include "zones/TextesTexteHTML.h"
#include "zones/qt/FenEditeurHTML.h"
#include "support/AttenteGui.h"
#include "tests/database/qt/ParcoursTables.h"
#include "tests/shell/qt/AccepteDialogues.h"
#include "tests/shell/qt/EtatFichiers.h"
#include "tests/shell/qt/ProgrammeComplet.h"

namespace {

namespace fs = std::filesystem;
using vttest::Attends;

using vttest::Differences;
using vttest::Fichiers;

// Run with VT_ECRIT_ECHANTILLON=1 (scripts/genere-echantillon.sh) the files as the accepted
// dialogs left them go back into the sample.
bool Regenere()
{
    const char* v = std::getenv("VT_ECRIT_ECHANTILLON");
    return v && *v && std::string(v) != "0";
}

// Copies into `cible` the files of `source` that differ from `avant`.
void RecopieDifferences(const std::map<std::string, std::string>& avant, const fs::path& source, const fs::path& cible)
{
    for (const auto& [nom, octets] : Fichiers(source))
        if (auto it = avant.find(nom); it != avant.end() && it->second != octets)
            vttest::WriteBytes(cible / nom, octets);
}

class OkSansModification : public vttest::ProgrammeComplet {
protected:
    // A point of the window that no zone covers, away from its movable edges.
    static QPoint PointLibre(TFenetreIntegreeQt* f)
    {
        for (int y = f->EpaisseurBordureHaut + 2; y < f->DonneHauteur() - 8; y += 3)
            for (int x = f->LargeurBande + f->EpaisseurBordureGauche + 2; x < f->DonneLargeur() - 8; x += 3)
                if (!f->ZoneSousPointeur(x, y))
                    return {x, y};
        return {-1, -1};
    }

    // Zones with an area on a shown window whose double click reached no dialog (not hit, or
    // no properties).
    std::vector<std::string> muettes;

    // Double-clicks each zone of each design window of the open QRB, then each window's own
    // background; gives what was double-clicked, one line each.
    std::vector<std::string> OuvreToutesLesProprietes(const vttest::AccepteDialogues& ok)
    {
        std::vector<std::string> faits;
        std::vector<TFormulaireQRB*> formulaires;
        if (StructureQRBCourante)
            StructureQRBCourante->RecenseFormulaires(formulaires);
        for (TFormulaireQRB* form : formulaires) {
            auto* f = dynamic_cast<TFenetreIntegreeQt*>(form->Fenetre);
            if (!f || !form->Surface)
                continue;
            const std::vector<TTableauZoneType*> zones = form->Surface->DonneListeZones();
            for (TTableauZoneType* z : zones) {
                const TAdvControle* c = z ? z->DonneControle() : nullptr;
                if (!c || z->Systeme)
                    continue;
                // A point of the zone where it is the zone hit.
                QPoint p(-1, -1);
                for (int y = c->DonneHaut(); y < c->DonneHaut() + std::max(1, c->DonneHauteur()) && p.x() < 0; ++y)
                    for (int x = c->DonneGauche(); x < c->DonneGauche() + std::max(1, c->DonneLargeur()); ++x)
                        if (f->ZoneSousPointeur(x, y) == z) {
                            p = {x, y};
                            break;
                        }
                // The windows of a standard list are not shown: its columns are edited elsewhere.
                const bool surface = f->isVisible() && c->DonneLargeur() > 0 && c->DonneHauteur() > 0;
                if (p.x() < 0) {
                    if (surface)
                        muettes.push_back(z->Id + " not hit");
                    continue;
                }
                const size_t vus = ok.vus.size();
                QTest::mouseDClick(f, Qt::LeftButton, {}, p);
                EXPECT_TRUE(FinDesDialogues()) << "the properties of " << z->Id << " closed";
                if (surface && ok.vus.size() == vus)
                    muettes.push_back(z->Id + " opened nothing");
                faits.push_back("zone " + z->Id);
            }
            const QPoint libre = PointLibre(f);
            if (libre.x() >= 0) {
                QTest::mouseDClick(f, Qt::LeftButton, {}, libre);
                EXPECT_TRUE(FinDesDialogues()) << "the window's properties closed";
                faits.push_back("window");
            }
        }
        return faits;
    }

    // The "Propriétés" icons of the structure view's bars, top to bottom.
    std::vector<QLabel*> IconesProprietes() const
    {
        std::vector<QLabel*> r;
        for (auto* barre : vttest::Enfant<QScrollArea>(*fen, "Container")->findChildren<TBuilderPanel*>())
            for (QLabel* l : barre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->toolTip() == plat::VersQString(textes::panneau::Proprietes) && l->isVisible())
                    r.push_back(l);
        std::stable_sort(r.begin(), r.end(), [this](QLabel* a, QLabel* b) {
            return a->mapTo(fen.get(), QPoint()).y() < b->mapTo(fen.get(), QPoint()).y();
        });
        return r;
    }

    // Clicks each properties icon of the structure view (the screen's, the tab's, the notebook's,
    // the floating container's or the form's properties); gives how many were clicked. A
    // confirmed dialog rebuilds the page, so the icons are found again before each click.
    int OuvreProprietesStructure()
    {
        const size_t n = IconesProprietes().size();
        int faits = 0;
        for (size_t i = 0; i < n; ++i) {
            const std::vector<QLabel*> icones = IconesProprietes();
            if (i >= icones.size())
                break;
            QTest::mouseClick(icones[i], Qt::LeftButton);
            EXPECT_TRUE(FinDesDialogues()) << "the properties of bar " << i << " closed";
            ++faits;
        }
        EXPECT_EQ(IconesProprietes().size(), n) << "the structure view keeps its bars";
        return faits;
    }
};

TEST_F(OkSansModification, EveryDialogOfEverySampleQrb)
{
    ASSERT_TRUE(Demarre());
    for (const char* dossier : {"demo", "demo2"}) {
        SCOPED_TRACE(dossier);
        if (fen->Controleur().NomDossierCourant() != dossier)
            ChoisitDossier(dossier);
        ASSERT_EQ(fen->Controleur().NomDossierCourant(), dossier);
        const fs::path echantillon = vttest::EchantillonProgramme / "base" / "dossiers" / dossier;
        const fs::path copie = base / "dossiers" / dossier;
        const auto sample = Fichiers(echantillon);
        EXPECT_EQ(Differences(sample, Fichiers(copie)), std::vector<std::string>{}) << "after opening the dossier";

        std::vector<fs::path> qrbs;
        for (const auto& e : fs::recursive_directory_iterator(copie / "system" / "config"))
            if (e.is_regular_file() && e.path().extension() == ".qrb")
                qrbs.push_back(e.path());
        std::sort(qrbs.begin(), qrbs.end());
        for (const fs::path& qrb : qrbs) {
            const std::string nom = qrb.lexically_relative(copie / "system" / "config").generic_string();
            SCOPED_TRACE(nom);
            vttest::AccepteDialogues ok;
            fen->OuvreQRB(qrb.string(), qrb.filename().string());
            ASSERT_NE(StructureQRBCourante, nullptr);
            std::vector<std::string> faits = OuvreToutesLesProprietes(ok);
            faits.insert(faits.end(), static_cast<size_t>(OuvreProprietesStructure()), "structure bar");
            vttest::Commande(*fen, "menuEnregistrer")->trigger();
            EXPECT_TRUE(FinDesDialogues());
            EXPECT_EQ(ok.refus, std::vector<std::string>{});
            EXPECT_EQ(muettes, std::vector<std::string>{}) << "every zone's properties opened";
            muettes.clear();
            if (Regenere())
                RecopieDifferences(sample, copie, echantillon);
            else
                EXPECT_EQ(Differences(sample, Fichiers(copie)), std::vector<std::string>{})
                    << "after " << faits.size() << " properties accepted";
            // The next QRB starts from the sample.
            for (const auto& [fichier, octets] : Fichiers(copie))
                if (!sample.count(fichier))
                    fs::remove(copie / fichier);
            for (const auto& [fichier, octets] : sample)
                vttest::WriteBytes(copie / fichier, octets);
        }

        // The table and field properties of every table, from the "Tables" menu.
        int tables = 0, champs = 0;
        vttest::QuandModal<TFenListeTables>([&](TFenListeTables* f) {
            tables = vttest::ParcourtTablesEtChamps(*f, [&champs](TFenPtesChamp&) { ++champs; }, true);
            vttest::ValideOk(*f, "btnOK", "the tables window");
        });
        vttest::Commande(*fen, "ConfigurationTables")->trigger();
        ASSERT_TRUE(FinDesDialogues());
        EXPECT_GE(tables, 3);
        EXPECT_GE(champs, 10);
        if (Regenere())
            RecopieDifferences(sample, copie, echantillon);
        else
            EXPECT_EQ(Differences(sample, Fichiers(copie)), std::vector<std::string>{}) << "after the tables";
    }
    std::vector<std::string> textes;
    for (const auto& m : messages.messages)
        textes.push_back(m.titre + ": " + m.texte);
    EXPECT_EQ(textes, std::vector<std::string>{}) << "messages shown";
}

// The task chain of the sample's action screen holds one task of each kind the chain editor
// offers. From the main window's task list the chain is opened, and from the chain editor each
// entry's task ("Accès direct aux paramètres"); every editor, then the chain editor, then the
// list, are closed with their OK untouched and the QRB saved. Every file of the dossier keeps
// the bytes of the sample.
TEST_F(OkSansModification, EveryTaskEditorOfTheSampleChain)
{
    ASSERT_TRUE(Demarre());
    if (fen->Controleur().NomDossierCourant() != "demo")
        ChoisitDossier("demo");
    ASSERT_EQ(fen->Controleur().NomDossierCourant(), "demo");
    const fs::path echantillon = vttest::EchantillonProgramme / "base" / "dossiers" / "demo";
    const fs::path copie = base / "dossiers" / "demo";
    const auto sample = Fichiers(echantillon);
    const fs::path qrb = Config("demo") / "ecrans" / "actions_client.qrb";
    fen->OuvreQRB(qrb.string(), qrb.filename().string());
    ASSERT_NE(StructureQRBCourante, nullptr);
    ASSERT_TRUE(FinDesDialogues());

    // Every kind a chain may hold, once.
    std::multiset<int> attendus, presents;
    for (const TTypeLien& t : DonneTypesLiens())
        if (t.Catalogue.Offre != OffreLien::HorsEnchainement && t.Catalogue.Offre != OffreLien::NiSauvegardeAutoNiEnchainement)
            attendus.insert(t.Code);
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    for (const auto& l : liens)
        if (l->CodeType != code_lien::Enchainement)
            presents.insert(l->CodeType);
    EXPECT_EQ(presents, attendus);
    EXPECT_EQ(attendus.size(), 43u);

    std::vector<std::string> ouvertes;
    vttest::AccepteDialogues* accepte = nullptr;
    std::map<std::string, vttest::AccepteDialogues::Parcours> parcours{
        {"TFenListeTotaleLiens",
         [&](QDialog* d) {
             auto* liste = vttest::Enfant<QTreeWidget>(*d, "lstLiensPossibles");
             const auto trouves = liste->findItems("ACTIONS", Qt::MatchExactly, 0);
             ASSERT_EQ(trouves.size(), 1) << "the chain in the task list";
             liste->setCurrentItem(trouves[0]);
             vttest::Enfant<QPushButton>(*d, "btnModifierZone")->click();
             accepte->Valide(d, vttest::Enfant<QPushButton>(*d, "btnOK"));
         }},
        {"TFenEnchainement",
         [&](QDialog* d) {
             auto* entrees = vttest::Enfant<QTreeWidget>(*d, "lstLiensSelectionnes");
             for (int i = 0; i < entrees->topLevelItemCount(); ++i) {
                 entrees->clearSelection();
                 entrees->setCurrentItem(entrees->topLevelItem(i));
                 entrees->topLevelItem(i)->setSelected(true);
                 const size_t avant = accepte->vus.size();
                 vttest::Enfant<QPushButton>(*d, "btnModifierLienCourant2")->click();
                 ouvertes.push_back(entrees->topLevelItem(i)->text(0).toStdString() +
                                    (accepte->vus.size() > avant ? " " + accepte->vus[avant] : " opened nothing"));
             }
             accepte->Valide(d, vttest::Enfant<QPushButton>(*d, "btnOK"));
         }},
    };
    vttest::AccepteDialogues ok(parcours);
    accepte = &ok;
    vttest::Outil(*fen, "spbListeLiens")->click();
    EXPECT_TRUE(FinDesDialogues());
    accepte = nullptr;
    EXPECT_EQ(ok.refus, std::vector<std::string>{});
    EXPECT_EQ(ouvertes.size(), 43u);
    for (const std::string& o : ouvertes)
        EXPECT_EQ(o.find("opened nothing"), std::string::npos) << o;
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_TRUE(FinDesDialogues());
    if (Regenere())
        RecopieDifferences(sample, copie, echantillon);
    else
        EXPECT_EQ(Differences(sample, Fichiers(copie)), std::vector<std::string>{});
    std::vector<std::string> textes;
    for (const auto& m : messages.messages)
        textes.push_back(m.titre + ": " + m.texte);
    EXPECT_EQ(textes, std::vector<std::string>{}) << "messages shown";
}

// The home screen of the sample on a machine without a local web server: the one message is
// the HTML-text zone's connection notice; the screen shows its whole height, every zone inside
// it and the view scrolls to its bottom; a double click on the menu zone, its properties
// cancelled, leaves the zone and the file as they were.
TEST_F(OkSansModification, HomeScreenWithoutALocalWebServer)
{
    // The sample's local site lives in the dossier's section of dossiers.conf.
    const fs::path conf = base / "dossiers.conf";
    std::string texte = vttest::ReadBytes(conf);
    const std::string local = "UrlSite=http://localhost/demo;";
    const size_t p = texte.find(local);
    ASSERT_NE(p, std::string::npos);
    texte.replace(p, local.size(), "UrlSite=http://127.0.0.1:" + std::to_string(vttest::PortFerme()) + "/demo;");
    vttest::WriteBytes(conf, texte);
    TFabriqueEditeurHTMLSite editeurs;
    plat::ServiceInstalle<TFabriqueEditeurHTML> editeursInstalles{&editeurs};
    ASSERT_TRUE(Demarre());

    const fs::path accueil = Config("demo") / "accueil.qrb";
    const std::string avant = vttest::ReadBytes(accueil);
    fen->OuvreQRB(accueil.string(), "accueil.qrb");
    ASSERT_NE(StructureQRBCourante, nullptr);
    namespace th = textes::zones::texte_html;
    ASSERT_TRUE(Attends([this] { return !messages.messages.empty(); })) << "the connection notice";
    QApplication::processEvents();
    ASSERT_EQ(messages.messages.size(), 1u) << messages.messages.back().texte;
    EXPECT_EQ(messages.messages[0].titre, th::TitreEditeur);
    EXPECT_EQ(messages.messages[0].texte, th::ConnexionImpossible);

    auto [fenetre, menu] = Zone("MENU_PRINCIPAL");
    ASSERT_NE(fenetre, nullptr);
    ASSERT_NE(menu, nullptr);
    const auto zones = fenetre->DonneStructure()->DonneListeZones();
    EXPECT_EQ(zones.size(), 14u);
    for (const TTableauZoneType* z : zones) {
        const TAdvControle* c = z->DonneControle();
        ASSERT_NE(c, nullptr);
        EXPECT_LE(c->DonneHaut() + c->DonneHauteurTotale(), fenetre->DonneHauteur()) << z->Id << " inside the window";
    }
    QScrollArea* vue = fen->DonneContainer();
    ASSERT_NE(vue, nullptr);
    ASSERT_NE(vue->widget(), nullptr);
    const QRect place(fenetre->mapTo(vue->widget(), QPoint(0, 0)), fenetre->size());
    EXPECT_GE(vue->widget()->height(), place.bottom() + 1) << "the view scrolls to the screen's bottom";

    const TAdvControle* c = menu->DonneControle();
    const int haut = c->DonneHaut(), hauteur = c->DonneHauteur();
    bool vu = false;
    vttest::QuandModal<QDialog>([&vu](QDialog* d) {
        vu = true;
        d->reject();
    });
    QTest::mouseDClick(fenetre, Qt::LeftButton, {}, QPoint(c->DonneGauche() + 20, c->DonneHaut() + 20));
    EXPECT_TRUE(FinDesDialogues());
    EXPECT_TRUE(vu) << "the menu's properties";
    EXPECT_EQ(c->DonneHaut(), haut);
    EXPECT_EQ(c->DonneHauteur(), hauteur);
    EXPECT_FALSE(fen->Controleur().Gestionnaire()->EstModifie());
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_EQ(vttest::ReadBytes(accueil), avant);
    EXPECT_EQ(messages.messages.size(), 1u);
}

// A design control's left, top, width and height.
std::array<int, 4> Place(const TAdvControle& c)
{
    return {c.DonneGauche(), c.DonneHaut(), c.DonneLargeur(), c.DonneHauteur()};
}

// The fixed screens and the print layouts of the sample: every zone lies inside its design
// window (a fixed screen's window is as high as its `HauteurFenetre`, a print band as its
// height, within the page), so that the zones' properties and the window's own, opened with a
// double click and accepted untouched, move no zone and the saved file keeps its bytes.
TEST_F(OkSansModification, FixedScreensAndPrintLayoutsKeepTheirZonesThroughOk)
{
    ASSERT_TRUE(Demarre());
    for (const char* nom : {"ecrans/tableau_de_bord.qrb", "ecrans/clients_liste_avancee.qrb",
                            "editions/fiche_client.qrb", "editions/marges.qrb"}) {
        SCOPED_TRACE(nom);
        const fs::path qrb = Config("demo") / nom;
        const std::string avant = vttest::ReadBytes(qrb);
        fen->OuvreQRB(qrb.string(), qrb.filename().string());
        ASSERT_NE(StructureQRBCourante, nullptr);
        std::vector<TFormulaireQRB*> formulaires;
        StructureQRBCourante->RecenseFormulaires(formulaires);
        std::map<std::string, std::array<int, 4>> places;
        for (TFormulaireQRB* form : formulaires) {
            auto* f = dynamic_cast<TFenetreIntegreeQt*>(form->Fenetre);
            if (!f || !form->Surface)
                continue;
            for (const TTableauZoneType* z : form->Surface->DonneListeZones()) {
                const TAdvControle* c = z->DonneControle();
                ASSERT_NE(c, nullptr) << z->Id;
                places[z->Id] = Place(*c);
                EXPECT_TRUE(c->DonneGauche() >= f->LargeurBande && c->DonneHaut() >= 0 &&
                            c->DonneGauche() + c->DonneLargeur() <= f->DonneLargeur() &&
                            c->DonneHaut() + c->DonneHauteur() <= f->DonneHauteur())
                    << z->Id << " inside its window";
            }
        }
        ASSERT_FALSE(places.empty());
        vttest::AccepteDialogues ok;
        const std::vector<std::string> faits = OuvreToutesLesProprietes(ok);
        // Every zone with an area is double-clicked (the navigation buttons of a list are 0 high).
        const auto visees =
            std::count_if(places.begin(), places.end(), [](const auto& p) { return p.second[2] > 0 && p.second[3] > 0; });
        const auto cliquees =
            std::count_if(faits.begin(), faits.end(), [](const std::string& s) { return s.starts_with("zone "); });
        EXPECT_EQ(cliquees, visees);
        EXPECT_EQ(ok.refus, std::vector<std::string>{});
        for (const auto& [id, place] : places) {
            const TTableauZoneType* z = Zone(id).second;
            ASSERT_NE(z, nullptr) << id;
            EXPECT_EQ(Place(*z->DonneControle()), place) << id;
        }
        vttest::Commande(*fen, "menuEnregistrer")->trigger();
        EXPECT_TRUE(FinDesDialogues());
        EXPECT_EQ(vttest::ReadBytes(qrb), avant);
    }
}

} // namespace
