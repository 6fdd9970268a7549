/*
 * Gives a test a parsed screen, a window and a small database description, and lets it read back
 * what a zone did to its control from plain fields. The registry maps zone codes 1004 and 1005 to
 * ControleTexte, C() returns that control for a zone, and Ligne() renders the zone as readable
 * text. The constructor publishes the database through a global pointer, so only one fixture may
 * be alive at a time.
 */
#pragma once
// Fixture of the check-box and combo-box zone tests: a screen of a chosen processing type on a
// window, a registry whose controls keep their text and colours and measure 7 pixels a letter
// (8 in the window's font) and 15 high, a database with CLIENT.VILLE (size 30), CLIENT.CODE
// (empty size), CLIENT.NOTE (size "abc") and CLIENT.RUE (size "20px"), the scripted inspector
// and message service.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EnvironnementZones.h"
#include "FauxInspecteur.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "tests/support/FauxServiceMessages.h"
#include "zones/ControleCaseACocher.h"
#include "zones/RegistreZones.h"

class ControleTexte : public FauxControle, public TControleCaseACocher {
public:
    void AffecteLibelleCase(const std::string& t) override { texte = t; }
    std::string DonneLibelleCase() const override { return texte; }
    void AffecteTexte(const std::string& t) override { texte = t; }
    std::string DonneTexte() const override { return texte; }
    // A colour clears the owner-background flag, but AffecteFondProprietaire leaves the last
    // colour in fond, so fond alone does not tell which background is in force.
    void AffecteCouleurFond(std::int32_t c) override
    {
        fond = c;
        fondProprietaire = false;
    }
    void AffecteFondProprietaire() override { fondProprietaire = true; }
    void AffecteCouleurTexte(std::int32_t c) override { couleurTexte = c; }
    void AffecteAlignement(int a) override { alignement = a; }
    bool MesureTexte(const std::string& t, bool proprietaire, int& l, int& h) const override
    {
        // The width goes by bytes, so a letter stored in two bytes counts twice; "abc" gives 21,
        // or 24 with proprietaire.
        l = static_cast<int>(t.size()) * (proprietaire ? 8 : 7);
        h = 15;
        return true;
    }

    std::string texte;
    std::int32_t fond = -1, couleurTexte = -1;
    bool fondProprietaire = false;
    int alignement = 0;
};

inline constexpr auto FabriqueControleTexte = &FabriqueDouble<ControleTexte>;

class EnvironnementCacCombo : public ::testing::Test {
protected:
    EnvironnementCacCombo()
    {
        registre.InscritControle(1004, FabriqueControleTexte);
        registre.InscritControle(1005, FabriqueControleTexte);
        auto table = std::make_unique<TTableBDD>("CLIENT");
        for (const auto& [nom, taille] : {std::pair{"CLIENT.VILLE", "30"}, std::pair{"CLIENT.CODE", ""},
                                   std::pair{"CLIENT.NOTE", "abc"}, std::pair{"CLIENT.RUE", "20px"}}) {
            // The field receives the raw address of its table. The table is on the heap, so moving
            // its unique_ptr into bdd below does not change that address.
            table->Champs.push_back(std::make_unique<TChampBDD>(table.get()));
            table->Champs.back()->Nom = nom;
            table->Champs.back()->Taille = taille;
        }
        bdd.Tables.push_back(std::move(table));
        GestionnaireBDD = &bdd;
    }
    // Runs before the members are destroyed, so the global never points at a dead bdd.
    ~EnvironnementCacCombo() override { GestionnaireBDD = nullptr; }

    static std::string Ecran(int typeTraitement, bool impression = false)
    {
        return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
               "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
               "\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
               "    [/tpl_contexte]\n[/tpl_traitement]\n";
    }
    // The new document is parsed and made current before the assignment frees the old one. Block
    // pointers obtained earlier from Traitement() belong to the old document and must be fetched
    // again.
    void Charge(int typeTraitement, bool impression = false) { doc = Document(Ecran(typeTraitement, impression)); }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // The zone line with the placeholders of UTF-8 texts replaced by their text.
    std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "  ");
        const std::string debut = "id-langue-utf8=", fin = "#~%*&";
        for (size_t p = t.find(debut); p != std::string::npos; p = t.find(debut, p)) {
            const size_t f = t.find(fin, p);
            const std::string texte = doc->Traductions.at(t.substr(p + debut.size(), f - p - debut.size()));
            // Marker, key and terminator go together: with a key of 2 characters, f is p + 17 and
            // 15 + 2 + 5 = 22 characters are replaced. Moving p past the inserted text keeps a
            // marker inside a translation from being expanded.
            t.replace(p, f + fin.size() - p, texte);
            p += texte.size();
        }
        return t;
    }
    // The cast is unchecked: the zone must already have a control, and one made by
    // FabriqueControleTexte or derived from ControleTexte.
    static ControleTexte& C(TTableauZoneType& z) { return static_cast<ControleTexte&>(*z.DonneControle()); }

    // Must stay ahead of doc, because its constructor resets the current document that Document()
    // sets.
    EnvironnementZones env{{"FR", "DE", "RU"}};
    std::unique_ptr<TStructureQRB> doc = Document(Ecran(2));
    // Declared after doc so that it is destroyed first, and its zones go while their document
    // still exists.
    FausseFenetre fenetre;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> installeInspecteur{&inspecteur};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    TGestionnaireBDD bdd{"dossier"};
};
