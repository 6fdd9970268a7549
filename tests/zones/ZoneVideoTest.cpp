// The video zone: defaults, whole zone lines, the video file of a line's name, copy, inspector
// rows both ways and the guarded refresh.
#include <gtest/gtest.h>

#include <functional>

#include "platform/CodePage.h"
#include "tests/zones/EnvironnementS1.h"
#include "zones/ZoneTypeHTMLVideo.h"

namespace {
using namespace plat::litteraux;
using V = TZoneTypeHTMLVideo;

// Supplies video zones with the fixed identifier VID, so that a test can compare a complete zone
// line against Debut plus its own ending. The tests set fields on the zone directly or through
// AffecteMovie and the scripted inspector, then check the fields, the line or the control double.
// Movie holds a full path in memory, while the line carries the bare file name. Titles sit in two
// lists, Titres and TitresUTF8, each with its own index starting at 0.
class ZoneVideo : public ZonesS1 {
protected:
    std::unique_ptr<V> Video()
    {
        auto z = Zone<V>();
        z->Id = "VID";
        return z;
    }
    // Stops before the comma, so each expected ending has to begin with one. The position and size
    // come from the box that Zone<V>() gives the control.
    static constexpr const char* Debut = "  [Type=OBJET_VIDEO_HTML,Id=VID,Left=10,Top=30,Width=160,Height=90";
};

TEST_F(ZoneVideo, DefaultsOneTitlePerLanguageOfEachKind)
{
    auto z = Video();
    EXPECT_EQ(z->CodeType, 1010);
    EXPECT_EQ(z->Movie, "");
    EXPECT_FALSE(z->StreamingOk);
    EXPECT_EQ(z->UrlStreaming, "");
    EXPECT_FALSE(z->BordureConteneur);
    // The index in a list follows the languages of that list: in Titres 0 is FR and 1 is DE, while
    // RU is entry 0 of TitresUTF8, not entry 2.
    EXPECT_EQ(z->Titres->DonneNombre(), 2);   // FR, DE
    EXPECT_EQ(z->TitresUTF8->DonneNombre(), 1);   // RU
    EXPECT_EQ(V::RepertoireImages(), "C:\\Dossiers\\demo\\system\\images\\");
}

TEST_F(ZoneVideo, WholeLines)
{
    const struct {
        const char* nom;
        std::function<void(V&)> regle;
        std::string fin;
    } cas[] = {
        {"no file: an empty Movie always", [](V&) {}, ",StreamingOk=0,Movie=]"},
        {"file by its name only",
         [](V& z) { z.Movie = "D:\\ailleurs\\film.mp4"; },
         ",StreamingOk=0,Movie=film.mp4]"},
        {"file chosen with forward slashes", [](V& z) { z.Movie = "/home/u/clip.webm"; },
         ",StreamingOk=0,Movie=clip.webm]"},
        {"streaming: the URL and no Movie",
         [](V& z) {
             // Movie is filled on purpose although streaming is on: the line must then hold
             // UrlStreaming and leave the Movie key out, even with a file still set.
             z.Movie = "C:\\x\\film.mp4";
             z.StreamingOk = true;
             z.UrlStreaming = "http://tv/live";
         },
         ",StreamingOk=1,UrlStreaming=http://tv/live]"},
        {"streaming without URL", [](V& z) { z.StreamingOk = true; }, ",StreamingOk=1,UrlStreaming=]"},
        {"values that would cut the line are escaped",
         [](V& z) {
             z.StreamingOk = true;
             z.UrlStreaming = "http://tv/?a=1,b=[2]";
         },
         ",StreamingOk=1,UrlStreaming=http://tv/?a=1\\,b=\\[2\\]]"},
        {"titles: empty ones without key, escapes, other languages after",
         [](V& z) {
             *z.Titres->DonneChaine(1) = "Bande, [annonce]";
             *z.TitresUTF8->DonneChaine(0) = "\xD0\x94\xD0\xB0";
         },
         ",StreamingOk=0,Movie=,Texte|DE=Bande\\, \\[annonce\\],Texte|RU=\xD0\x94\xD0\xB0]"},
        {"border last",
         [](V& z) {
             *z.Titres->DonneChaine(0) = "Film";
             z.BordureConteneur = true;
         },
         ",StreamingOk=0,Movie=,Texte|FR=Film,BordureConteneur=Oui]"},
    };
    // Each case gets a new zone, because the rules change fields that would otherwise carry over
    // into the next expected line.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Video();
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), Debut + c.fin + "\r\n");
    }
}

TEST_F(ZoneVideo, VideoFileOfALineNameStaysInThePictureFolder)
{
    const std::string images = "C:\\Dossiers\\demo\\system\\images\\";
    const struct {
        const char* valeur;
        std::string fichier;
    } cas[] = {
        {"film.mp4", images + "film.mp4"},
        {"", images},
        {"clips\\film.mp4", images + "clips\\film.mp4"},
        {"..\\..\\secret.mp4", images},
        {"clips/../../x.mp4", images},
        {"C:\\Windows\\x.mp4", images},
        {"\\\\serveur\\x.mp4", images},
        {"/etc/x.mp4", images},
    };
    auto z = Video();
    for (const auto& c : cas) {
        // A relative name is put behind the picture folder, subfolder included, so clips\film.mp4
        // is kept. A name that climbs with .. or starts from a drive, a server or a root is
        // dropped, which leaves the folder alone. Both slash directions count: clips/../../x.mp4
        // is refused like its backslash form.
        z->AffecteMovie(c.valeur);
        EXPECT_EQ(z->Movie, c.fichier) << c.valeur;
    }
    // Read back, the bare folder writes an empty name again.
    EXPECT_NE(Ligne(*z).find(",Movie=]"), std::string::npos);
}

TEST_F(ZoneVideo, CopyKeepsFileUrlTitlesAndBorder)
{
    auto z = Video();
    z->Movie = "C:\\v\\a.mp4";
    z->StreamingOk = true;
    z->UrlStreaming = "rtmp://x";
    *z->Titres->DonneChaine(0) = "Titre";
    *z->TitresUTF8->DonneChaine(0) = "\xD0\x94";
    z->BordureConteneur = true;
    z->Controle->AffecteMarges(1, 2, 3, 4);
    V copie(*z, &fenetre, 20, 35, 160, 90, "VID2");
    EXPECT_EQ(copie.Id, "VID2");
    EXPECT_EQ(copie.Movie, "C:\\v\\a.mp4");
    EXPECT_TRUE(copie.StreamingOk);
    EXPECT_EQ(copie.UrlStreaming, "rtmp://x");
    EXPECT_EQ(*copie.Titres->DonneChaine(0), "Titre");
    EXPECT_EQ(*copie.TitresUTF8->DonneChaine(0), "\xD0\x94");
    EXPECT_TRUE(copie.BordureConteneur);
    ASSERT_NE(copie.Controle, nullptr);
    // The margins were set on the source's control, not on the zone, so the copy has to carry over
    // the control's box as well as the zone's fields.
    EXPECT_EQ(copie.Controle->MargeBas, 4);
    // Deep copies: the source's titles stay its own.
    *copie.Titres->DonneChaine(0) = "Autre";
    EXPECT_EQ(*z->Titres->DonneChaine(0), "Titre");
}

TEST_F(ZoneVideo, InspectorRowsInOrderAndReadBack)
{
    auto z = Video();
    z->Movie = "C:\\v\\a.mp4";
    *z->Titres->DonneChaine(0) = "Un";
    // Answers are matched to rows by label, so these strings must equal the row labels, accents in
    // the ANSI code page included.
    insp.saisies = {{plat::Ansi("Vidéo en streaming"), "Oui"},
                          {"URL streaming", "http://s"},
                          {plat::Ansi("Fichier vidéo"), "C:\\Dossiers\\demo\\system\\images\\b.ogg"},
                          {"Titre (FR)", "Premier"},
                          {"Titre (DE)", "Zweite"},
                          {"Titre (RU)", "\xD0\x94"},
                          {"Dessine bordure", "Oui"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, true));
    EXPECT_EQ(insp.titreVu, "Vidéo"_ansi);
    // The rows carry the values from before the answers: streaming is still Non and the file is
    // still a.mp4, although the zone holds the new values by now.
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "VID"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"combo:Oui;Non", plat::Ansi("Vidéo en streaming"), "Non"},
        {"texte", "URL streaming", ""},
        {"...Fichier", plat::Ansi("Fichier vidéo"), "C:\\v\\a.mp4"},
        {"texte", "Titre (FR)", "Un"},
        {"texte", "Titre (DE)", ""},
        {"utf8", "Titre (RU)", ""},
        {"combo:Oui;Non", "Dessine bordure", "Non"},
        {"-", "", ""},
    };
    // Must stop the test when rows are missing: the range built next ends at begin() +
    // attendu.size(), which is undefined beyond the end of vues.
    ASSERT_GE(insp.vues.size(), attendu.size());
    EXPECT_EQ(std::vector<LigneVue>(insp.vues.begin(), insp.vues.begin() + attendu.size()), attendu);
    for (const LigneVue& v : insp.vues)
        EXPECT_NE(v.libelle, "Paramètres généraux"_ansi);
    EXPECT_TRUE(z->StreamingOk);
    EXPECT_EQ(z->UrlStreaming, "http://s");
    EXPECT_EQ(z->Movie, "C:\\Dossiers\\demo\\system\\images\\b.ogg");
    EXPECT_EQ(*z->Titres->DonneChaine(0), "Premier");
    EXPECT_EQ(*z->Titres->DonneChaine(1), "Zweite");
    EXPECT_EQ(*z->TitresUTF8->DonneChaine(0), "\xD0\x94");
    EXPECT_TRUE(z->BordureConteneur);
    // No default size for a new zone.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 160);

    // The file row starts in the picture folder with the video filter.
    EXPECT_EQ(insp.repertoire, "C:\\Dossiers\\demo\\system\\images\\");
    EXPECT_EQ(insp.filtre.rfind("Fichiers mp4 (HTML 5)|*.mp4|", 0), 0u);
    EXPECT_NE(insp.filtre.find("|Fichiers flash (Plugin)|*.swf"), std::string::npos);
    insp.reponse = false;
    insp.saisies = {{"Dessine bordure", "Non"}};
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    // The answer Non was queued but the inspector was cancelled, so the border set by the earlier
    // accepted run remains.
    EXPECT_TRUE(z->BordureConteneur);
}

TEST_F(ZoneVideo, RefreshOnlyOnScreensOutsidePrintLayouts)
{
    const struct {
        int typeTraitement;
        bool impression, agit;
    } cas[] = {{2, false, true}, {5, false, true}, {0, false, false}, {4, true, false}};
    // Types 2 and 5 refresh; type 0 and the print layout do not. In the print case the type is 4,
    // so both ways of skipping the refresh are covered.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.typeTraitement);
        Charge(c.typeTraitement, c.impression);
        auto z = Video();
        z->Systeme = true;
        // Cleared after the zone is made, so that the count covers ActualiseControle alone.
        C(*z).redimensionnements = 0;
        z->ActualiseControle(false);
        EXPECT_EQ(C(*z).redimensionnements, c.agit ? 1 : 0);
        // The base part hides a system zone only when the refresh acts.
        EXPECT_EQ(z->Controle->EstVisible(), !c.agit);
    }
}

} // namespace
