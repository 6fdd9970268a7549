// The caption → member tables the zone types register: per type, every tabled row set in the
// inspector rows and read back reaches its member, the way its kind of row reads it; the rows
// a table leaves out go to the type's own code.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EnvironnementCacCombo.h"
#include "qrb/TypesZones.h"
#include "zones/MembresInspecteur.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLMemo.h"

namespace {

// The zone types whose inspector has no plain row (a wizard, an own editor, or only rows that do
// more); every other type registers a table.
const std::set<std::uint16_t> TypesSansTable = {
    ZONE_PROGRAMME_EXTERNE, ZONE_MENU, ZONE_PALETTE, ZONE_SLIDE, ZONE_GRAPHIQUE, ZONE_LISTE_BOUTONS_ACCES_QRB,
    ZONE_FICHIER_ENCAPSULE, ZONE_SLIDE_TEXTE,
};

struct TypeAvecTable {
    std::uint16_t code;
    TMembresInspecteur membres;
};

// The registered tables, each on its own type; the general rows first, read on a label.
std::vector<TypeAvecTable> Tables(const TRegistreZones& registre, bool generales)
{
    std::vector<TypeAvecTable> tables;
    if (generales)
        tables.push_back({ZONE_LIBELLE, TTableauZoneType::MembresGeneraux()});
    for (const TTypeZoneInscrit& t : registre.DonneTypes())
        if (!t.Membres.empty())
            tables.push_back({t.Code, t.Membres});
    return tables;
}

TEST(MembresInspecteur, EveryTypeRegistersItsTableButTheListedOnes)
{
    TRegistreZones registre;
    InscritModelesZones(registre);
    for (const TTypeZoneInscrit& t : registre.DonneTypes())
        EXPECT_NE(t.Membres.empty(), TypesSansTable.count(t.Code) == 0) << t.Code;
}

// One pass: the value each kind of row is given, and the member it must leave.
struct Passe {
    const char* oui;       // a yes/no row's value
    bool drapeau;          // and the flag it gives
    const char* entier;    // a number row's value
    std::int32_t nombre;   // and the number read
    const char* reel;
    float decimal;
    const char* texte;     // a text row's value (a flagged text's flag: not empty)
};
const Passe Passes[] = {
    {"Oui", true, "42 pixels", 42, "1.5", 1.5f, "255-0-10"},
    {"Non", false, "-7", -7, "0", 0.0f, ""},
    {"oui", false, "", 0, "2,25", 2.25f, "Arial, 12"},
};

// Checks the member of row `m` on `z` after pass `p`.
void VerifieMembre(TTableauZoneType& z, const TLigneMembre& m, const Passe& p)
{
    switch (m.Genre) {
    case GenreMembre::Texte: EXPECT_EQ(z.*m.Texte, p.texte); break;
    case GenreMembre::TexteDrapeau:
        EXPECT_EQ(z.*m.Texte, p.texte);
        EXPECT_EQ(z.*m.Drapeau, *p.texte != '\0');
        break;
    case GenreMembre::OuiNon: EXPECT_EQ(z.*m.Drapeau, p.drapeau); break;
    case GenreMembre::Entier: EXPECT_EQ(z.*m.Entier, p.nombre); break;
    case GenreMembre::Reel: EXPECT_FLOAT_EQ(z.*m.Reel, p.decimal); break;
    }
}

const char* Valeur(const TLigneMembre& m, const Passe& p)
{
    switch (m.Genre) {
    case GenreMembre::OuiNon: return p.oui;
    case GenreMembre::Entier: return p.entier;
    case GenreMembre::Reel: return p.reel;
    default: return p.texte;
    }
}

TEST(MembresInspecteur, EachTabledRowReachesItsMemberOnEveryType)
{
    EnvironnementZones environnement;
    FausseFenetre fenetre;
    TRegistreZones registre;
    InscritModelesZones(registre);
    for (const TypeAvecTable& t : Tables(registre, true)) {
        const TMembresInspecteur table = t.membres;
        ASSERT_FALSE(table.empty()) << t.code;
        std::set<std::string_view> libelles;
        for (const TLigneMembre& m : table)
            EXPECT_TRUE(libelles.insert(m.Libelle).second) << t.code << " " << m.Libelle;
        std::unique_ptr<TTableauZoneType> z(registre.CreeZone(t.code, fenetre.DonneStructure(), nullptr));
        ASSERT_NE(z, nullptr) << t.code;
        for (const Passe& p : Passes) {
            TListeLignesInspecteur lignes;
            AjouteSectionInspecteur(lignes, "Section");
            for (const TLigneMembre& m : table)
                AjouteLigneInspecteur(lignes, m.Libelle, Valeur(m, p), false, nullptr);
            AjouteSeparateurInspecteur(lignes);
            AjouteLigneInspecteur(lignes, "Hors table", "x", false, nullptr);
            std::vector<std::string> autres;
            AppliqueLignesMembres(*z, lignes, table,
                                  [&](const TParamValeurInspecteur& l) { autres.push_back(l.Libelle); });
            EXPECT_EQ(autres, std::vector<std::string>{"Hors table"}) << t.code;
            for (const TLigneMembre& m : table) {
                SCOPED_TRACE(testing::Message() << t.code << " " << m.Libelle << " <- " << Valeur(m, p));
                VerifieMembre(*z, m, p);
            }
        }
    }
}

// Through each type's own inspector, on form, multi-line and print screens: every tabled row it
// shows, typed in, reaches its member when OK is pressed.
class MembresInspecteurEcrans : public EnvironnementCacCombo {};

TEST_F(MembresInspecteurEcrans, EachTypesInspectorAppliesItsTable)
{
    InscritModelesZones(registre);
    const Passe& p = Passes[0];
    for (const TypeAvecTable& t : Tables(registre, false)) {
        int verifiees = 0;
        for (const auto& [typeTraitement, impression] : {std::pair{2, false}, {3, false}, {2, true}}) {
            Charge(typeTraitement, impression);
            std::unique_ptr<TTableauZoneType> z(registre.CreeZone(t.code, fenetre.DonneStructure(), Traitement()));
            ASSERT_NE(z, nullptr) << t.code;
            const TMembresInspecteur tables[] = {t.membres, TTableauZoneType::MembresGeneraux()};
            inspecteur.saisies.clear();
            for (TMembresInspecteur table : tables)
                for (const TLigneMembre& m : table)
                    inspecteur.saisies[std::string(m.Libelle)] = Valeur(m, p);
            z->AfficheProprietes(&fenetre, nullptr, false);
            std::set<std::string> montrees;
            for (const LigneVue& v : inspecteur.vues)
                montrees.insert(v.libelle);
            for (TMembresInspecteur table : tables)
                for (const TLigneMembre& m : table)
                    if (montrees.count(std::string(m.Libelle))) {
                        SCOPED_TRACE(testing::Message() << t.code << " " << typeTraitement << impression << " "
                                                        << m.Libelle);
                        VerifieMembre(*z, m, p);
                        ++verifiees;
                    }
        }
        EXPECT_GT(verifiees, 0) << t.code;
    }
}

TEST(MembresInspecteur, RowOutsideTheTableLeavesTheZoneAsItWas)
{
    EnvironnementZones environnement;
    FausseFenetre fenetre;
    TZoneTypeHTMLMemo memo(fenetre.DonneStructure(), nullptr, false);
    memo.MemoHauteurRedimensionnee = 12;
    TListeLignesInspecteur lignes;
    TParamValeurInspecteur* l = AjouteLigneInspecteur(lignes, "Autre", "99", false, nullptr);
    EXPECT_FALSE(AppliqueLigneMembre(memo, *l, TZoneTypeHTMLMemo::MembresInspecteur()));
    EXPECT_EQ(memo.MemoHauteurRedimensionnee, 12);
}

} // namespace
