// The media-buttons zone: its line (the shown flags written inverted, pictures as file names,
// the filter escaped), its inspector rows and their two refusals, its copy and its refresh.
#include "EnvironnementS6.h"
#include "zones/TextesS6.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"

namespace {
using M = TZoneTypeHTMLBoutonsMagnetoscope;
namespace tx = textes::zones::s6;

// Each expected ending in WholeLines closes the bracket left open here, so a case lists only what
// its settings add after the height.
constexpr const char* Debut = "  [Type=OBJET_BOUTONS_MAGNETOSCOPE,Id=Z1,Left=13,Top=27,Width=80,Height=40";

class ZoneMagnetoscope : public EnvironnementS6 {
protected:
    // The first and third pictures carry a folder, the first with both kinds of separator, so the
    // tests can tell the full path kept in the zone from the bare file name written in the line.
    void Images(M& z)
    {
        z.ImageDebutMagnetoscope = "/ailleurs\\deb.png";
        z.ImagePrecedentMagnetoscope = "prec.png";
        z.ImageSuivantMagnetoscope = "C:\\images\\suiv.jpg";
        z.ImageFinMagnetoscope = "fin.png";
    }
};

// The sort key is written even when empty, while the other keys appear only when their setting
// differs from a new zone's. A button's flag is written inverted: a visible button writes nothing
// and a hidden one writes its Cachee key with 1.
TEST_F(ZoneMagnetoscope, WholeLines)
{
    const std::pair<std::function<void(M&)>, std::string> cas[] = {
        {[](M&) {}, ",TriDeplacementMagnetoscope=]"},
        {[](M& z) {
             z.BoutonDebutVisible = false;
             z.BoutonFinVisible = false;
         },
         ",TriDeplacementMagnetoscope=,ImageDebutCacheeOk=1,ImageFinCacheeOk=1]"},
        {[](M& z) {
             z.BoutonPrecedentVisible = z.BoutonSuivantVisible = false;
             // The name starts after the last separator of either kind: "/ailleurs\deb.png" gives
             // deb.png and "C:\images\suiv.jpg" gives suiv.jpg.
             z.ImageDebutMagnetoscope = "/ailleurs\\deb.png";
             z.ImageSuivantMagnetoscope = "C:\\images\\suiv.jpg";
         },
         ",TriDeplacementMagnetoscope=,ImagePrecedentCacheeOk=1,ImageSuivantCacheeOk=1,"
         "ImageDebutMagnetoscope=deb.png,ImageSuivantMagnetoscope=suiv.jpg]"},
        {[](M& z) {
             z.TriDeplacementMagnetoscope = "CLIENT.NOM DESC";
             // Commas and square brackets would end a value or the line, so each gets a backslash:
             // T[1] becomes T\[1\]. Quotes, parentheses and the equals sign pass unchanged.
             z.FiltreFixeBDD = "CLIENT.VILLE IN ('A','B') AND T[1]=2";
             z.ListeAsservie = "LISTE_CLIENTS";
         },
         ",TriDeplacementMagnetoscope=CLIENT.NOM DESC,FiltreFixeBDD=CLIENT.VILLE IN ('A'\\,'B') AND T\\[1\\]=2,"
         "ListeAsservie=LISTE_CLIENTS]"},
    };
    for (const auto& [regle, attendu] : cas) {
        // A new zone for each case keeps the settings of one rule out of the next line.
        auto z = Zone<M>();
        regle(*z);
        EXPECT_EQ(Ligne(*z), std::string(Debut) + attendu + "\r\n") << attendu;
    }
}

TEST_F(ZoneMagnetoscope, CopyKeepsEverySettingAndTheBox)
{
    auto z = Zone<M>();
    Images(*z);
    z->BoutonPrecedentVisible = false;
    z->TriDeplacementMagnetoscope = "T";
    z->FiltreFixeBDD = "F";
    z->ListeAsservie = "L";
    // Four different margins, so that two sides swapped by the copy would show; the right one,
    // third in the call, is checked at the end.
    z->Controle->AffecteMarges(1, 2, 3, 4);
    M copie(*z, &fenetre, 25, 35, 80, 40, "Z2");
    EXPECT_EQ(copie.Id, "Z2");
    EXPECT_EQ(copie.CodeType, 1027);
    std::string a, b;
    // The two lines can only be equal if the identifiers are, so the source takes the copy's
    // before it is written.
    z->Id = "Z2";
    z->EcritLigneZone(a, "");
    // The copy was made at 25,35 on purpose; it is moved to 20,30 so that position no longer sets
    // the lines apart and only the copied settings are compared.
    copie.Controle->FixeGauche(20);
    copie.Controle->FixeHaut(30);
    copie.EcritLigneZone(b, "");
    EXPECT_EQ(a, b);
    EXPECT_EQ(copie.Controle->MargeDroite, 3);
}

TEST_F(ZoneMagnetoscope, RowsInTheirOrder)
{
    auto z = Zone<M>();
    Images(*z);
    z->BoutonFinVisible = false;
    // A cancelled dialog still records the rows it was shown, which is all this test reads.
    inspecteurS6.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    const auto& v = inspecteurS6.vues;
    // Fatal on purpose: the range compared below reaches index 13 and would run past a shorter
    // list.
    ASSERT_GE(v.size(), 15u);
    EXPECT_EQ(v[0].libelle, "Identifiant");
    EXPECT_EQ(v[1].genre, "-");
    // The zone's own rows, at indexes 2 to 13, closed by a separator. Unlike the line, the picture
    // rows show the path as it was set.
    const std::vector<LigneVue> propres = {
        {"combo:Oui;Non", S(tx::ImageDebutActivee), "Oui"},
        {"...Fichier", S(tx::ImageDebut), "/ailleurs\\deb.png"},
        {"combo:Oui;Non", S(tx::ImagePrecedentActivee), "Oui"},
        {"...Fichier", S(tx::ImagePrecedent), "prec.png"},
        {"combo:Oui;Non", S(tx::ImageSuivantActivee), "Oui"},
        {"...Fichier", S(tx::ImageSuivant), "C:\\images\\suiv.jpg"},
        {"combo:Oui;Non", S(tx::ImageFinActivee), "Non"},
        {"...Fichier", S(tx::ImageFin), "fin.png"},
        {"...TriDeplacementMagnetoscope", S(tx::TriDeplacement), ""},
        {"...FiltreFixeBDD", S(tx::FiltreFixe), ""},
        {"texte", S(tx::ListeAsservie), ""},
        {"-", "", ""},
    };
    EXPECT_EQ(std::vector<LigneVue>(v.begin() + 2, v.begin() + 14), propres);
    EXPECT_EQ(inspecteurS6.titreVu, S("Boutons magnétoscope"_ansi));
    EXPECT_EQ(z->BoutonFinVisible, false);   // cancelled: nothing changed
}

TEST_F(ZoneMagnetoscope, PictureRowsStartInTheDossierImagesFolder)
{
    auto z = Zone<M>();
    std::string repertoire, filtre;
    // The callback sees the rows while the inspector runs; the two strings are copied out so that
    // nothing refers to a row afterwards.
    inspecteurS6.editeurs = [&](TListeLignesInspecteur& lignes) {
        const TParamValeurInspecteur* l = ChercheLigneInspecteur(lignes, tx::ImageDebut);
        repertoire = l->Repertoire;
        filtre = l->FiltreFichiers;
    };
    inspecteurS6.reponse = false;
    z->AfficheProprietes(&fenetre, nullptr, false);
    EXPECT_EQ(repertoire, dir.str() + "\\system\\images\\");
    EXPECT_EQ(filtre, "Fichiers png|*.png|Fichiers jpg|*.jpg");
}

// Entries are read into the zone before they are checked, so a refusal returns false but does not
// undo them. Only the refresh of the buttons depends on the result.
TEST_F(ZoneMagnetoscope, RefusalsKeepTheRowsAppliedAndSkipTheRefresh)
{
    struct Cas {
        std::map<std::string, std::string> saisies;
        std::vector<std::string> messages;
        bool resultat;
    };
    const std::string non = "Non";
    const Cas cas[] = {
        // All four switched off: shown again, then the missing pictures.
        {{{S(tx::ImageDebutActivee), non}, {S(tx::ImagePrecedentActivee), non}, {S(tx::ImageSuivantActivee), non},
          {S(tx::ImageFinActivee), non}},
         {S(tx::MsgAucuneImageActivee), S(tx::MsgImageManquante)},
         false},
        // One picture only: a hidden button needs its picture as well.
        {{{S(tx::ImageDebut), "a.png"}, {S(tx::ImageFinActivee), non}}, {S(tx::MsgImageManquante)}, false},
        {{{S(tx::ImageDebut), "a.png"}, {S(tx::ImagePrecedent), "b.png"}, {S(tx::ImageSuivant), "c.png"},
          {S(tx::ImageFin), "d.png"}, {S(tx::ImageFinActivee), non}},
         {},
         true},
    };
    for (const Cas& c : cas) {
        auto z = Zone<M>();
        // Emptied so that a button state found later can only come from this dialog.
        C(*z).boutons.clear();
        messages.messages.clear();
        inspecteurS6.saisies = c.saisies;
        CadreS6 cadre;
        EXPECT_EQ(z->AfficheProprietes(&fenetre, &cadre, true), c.resultat);
        EXPECT_EQ(Textes(), c.messages);
        EXPECT_EQ(C(*z).boutons.empty(), !c.resultat);
        if (c.resultat) {
            EXPECT_EQ(cadre.largeur, z->Controle->DonneLargeurTotale());
        }
        // In the first case these three were switched off by the entries, so finding them visible
        // proves that the refusal turned them back on. The last button is left out because the
        // other two cases hide it.
        EXPECT_TRUE(z->BoutonDebutVisible && z->BoutonPrecedentVisible && z->BoutonSuivantVisible);
        // Holds for the refused case too: "a.png" stays in the zone although the dialog returned
        // false.
        if (auto s = c.saisies.find(S(tx::ImageDebut)); s != c.saisies.end()) {
            EXPECT_EQ(z->ImageDebutMagnetoscope, s->second);
        }
    }
}

TEST_F(ZoneMagnetoscope, AcceptedRowsRefreshTheButtonsAndTheFrame)
{
    auto z = Zone<M>();
    Images(*z);
    inspecteurS6.saisies = {{S(tx::ImageSuivantActivee), "Non"}, {S(tx::ListeAsservie), "LST"},
                            {S(tx::TriDeplacement), "T1"}, {S(tx::FiltreFixe), "F1"}};
    CadreS6 cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
    // Fatal, since the next line reads the first element; one accepted dialog must give exactly
    // one refresh.
    ASSERT_EQ(C(*z).boutons.size(), 1u);
    const auto& b = C(*z).boutons[0];
    EXPECT_TRUE(b.debut && b.precedent && !b.suivant && b.fin);
    // A hidden button still hands over its picture, with the full path.
    EXPECT_EQ(b.imageSuivant, "C:\\images\\suiv.jpg");
    EXPECT_EQ(cadre.largeur, z->Controle->DonneLargeurTotale());
    EXPECT_EQ(cadre.hauteur, z->Controle->DonneHauteurTotale());
    EXPECT_EQ(z->ListeAsservie, "LST");
    EXPECT_EQ(z->TriDeplacementMagnetoscope, "T1");
    EXPECT_EQ(z->FiltreFixeBDD, "F1");
}

TEST_F(ZoneMagnetoscope, RefreshDoesNothingInPrintLayoutOnly)
{
    // Each tuple gives the treatment type, the print flag and the number of refreshes expected.
    // Type 0 refreshes like type 2 here; only the print layout stops it.
    for (const auto& [type, impression, attendu] :
         {std::tuple{2, false, 1u}, std::tuple{0, false, 1u}, std::tuple{4, true, 0u}}) {
        Charge(type, impression);
        auto z = Zone<M>();
        // A refresh hides a system zone, so a control still visible shows that the common part of
        // the refresh did not run either.
        z->Systeme = true;
        z->ActualiseControle(false);
        EXPECT_EQ(C(*z).boutons.size(), attendu) << type;
        EXPECT_EQ(C(*z).visible, attendu == 0u) << type;
    }
}

} // namespace
