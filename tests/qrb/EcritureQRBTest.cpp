// The writer's sink: streamed lines, bounded buffer, failures of a save.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <new>

#include "EnvironnementQRB.h"
#include "support/TestSupport.h"

namespace {

constexpr size_t Seuil = 64 * 1024;

// A streaming sink that keeps what it receives; the delivery numbered `echec` (from 1) fails.
class SortieRelevee : public TSortieQRB {
public:
    explicit SortieRelevee(size_t seuil, size_t echec = 0) : TSortieQRB(seuil), echec_(echec) {}
    std::vector<std::string> livraisons;

protected:
    bool Livre(std::string_view texte) override
    {
        livraisons.emplace_back(texte);
        return livraisons.size() != echec_;
    }

private:
    size_t echec_;
};

// Checks, as they arrive, the lines of `n` nested blocks around one parameter: block k opens
// and closes with 4 k spaces of indentation, 4 NiveauxIndentes past that depth.
class SortieImbriquee : public TSortieQRB {
public:
    explicit SortieImbriquee(size_t n) : TSortieQRB(Seuil), n_(n) {}
    size_t lignes = 0;
    size_t erreurs = 0;

protected:
    bool Livre(std::string_view texte) override
    {
        size_t d = 0;
        while (d < texte.size()) {
            const size_t f = texte.find("\r\n", d);
            if (f == std::string_view::npos) {
                ++erreurs;
                break;
            }
            Verifie(texte.substr(d, f - d));
            d = f + 2;
        }
        return true;
    }

private:
    void Verifie(std::string_view ligne)
    {
        const size_t i = lignes++;
        const size_t k = std::min(i <= n_ ? i : 2 * n_ - i, NiveauxIndentes);
        const std::string_view attendu = i < n_ ? "[tpl_b]" : i == n_ ? "A=1" : "[/tpl_b]";
        if (i > 2 * n_ || ligne.size() != 4 * k + attendu.size() || ligne.substr(0, 4 * k) != std::string_view(espaces_).substr(0, 4 * k) ||
            ligne.substr(4 * k) != attendu)
            ++erreurs;
    }
    size_t n_;
    std::string espaces_ = std::string(4 * n_, ' ');
};

// n nested blocks around "A=1", as a compact file (no indentation) and as the writer gives it
// (four spaces a level, up to NiveauxIndentes levels).
std::string Imbrique(size_t n, bool indente, std::string_view bloc = "tpl_b")
{
    auto marge = [indente](size_t k) { return indente ? 4 * std::min(k, NiveauxIndentes) : 0; };
    std::string t;
    for (size_t k = 0; k < n; ++k)
        t.append(marge(k), ' ').append("[").append(bloc).append("]\r\n");
    t.append(marge(n), ' ').append("A=1\r\n");
    for (size_t k = n; k-- > 0;)
        t.append(marge(k), ' ').append("[/").append(bloc).append("]\r\n");
    return t;
}

std::string Fixture(const std::string& nom)
{
    return vttest::ReadBytes(vttest::DataDir() / "qrb" / nom);
}

size_t NombreFichiers(const std::filesystem::path& dossier)
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier))
        ++n;
    return n;
}

// An item whose writing runs out of memory.
class ElementSansMemoire : public TGeneriqueQRB {
public:
    ElementSansMemoire() : TGeneriqueQRB(0, nullptr, nullptr) {}
    bool Ecrit(TSortieQRB&) override { throw std::bad_alloc(); }
};

// Files of the process limited to `octets` bytes for the scope; a write past it fails (EFBIG)
// instead of raising SIGXFSZ.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &avant_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = avant_;
        r.rlim_cur = octets;
        ok = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~LimiteTailleFichiers()
    {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }
    bool ok = false;

private:
    rlimit avant_{};
    void (*signal_)(int) = nullptr;
};

} // namespace

TEST(SortieQRB, LivreDesLignesEntieresDansLOrdre)
{
    const std::string longue(300, 'x');
    struct Cas {
        size_t seuil;
        std::vector<std::string> morceaux;
    } cas[] = {
        {1, {"ab\r\n", "cd\r", "\nef", "\r\n", "\r\n"}},
        {4, {"a", "b", "\r", "\n", "c", "\r\r\n", "d\n\r", "\n"}},
        {8, {"12345678901\r\n", "x\r\ny\r\nz"}},
        {16, {longue, "\r", "\n", longue, longue, "\r\n", "fin"}},
        {Seuil, {"ab\r\n", "cd\r\n"}},
    };
    for (const auto& c : cas) {
        SortieRelevee s(c.seuil);
        std::string tout;
        size_t ligneMax = 0, ligne = 0, morceauMax = 0;
        for (const auto& m : c.morceaux) {
            s += m;
            tout += m;
            morceauMax = std::max(morceauMax, m.size());
            for (char ch : m) {
                ++ligne;
                ligneMax = std::max(ligneMax, ligne);
                if (ch == '\n')
                    ligne = 0;
            }
        }
        EXPECT_EQ(s.Total(), tout.size());
        EXPECT_TRUE(s.Termine());
        std::string recu;
        for (size_t i = 0; i < s.livraisons.size(); ++i) {
            recu += s.livraisons[i];
            // Every delivery before the last one is made of whole lines.
            if (i + 1 < s.livraisons.size()) {
                EXPECT_EQ(s.livraisons[i].substr(s.livraisons[i].size() - 2), "\r\n") << c.seuil;
            }
        }
        EXPECT_EQ(recu, tout) << c.seuil;
        // Below the threshold, or one partial line, before the append that brings a delivery.
        EXPECT_LE(s.TaillePic(), std::max(c.seuil - 1, ligneMax) + morceauMax) << c.seuil;
    }

    // On a string, everything is gathered there, after what it held.
    std::string texte = "avant|";
    TSortieQRB s(texte);
    s += "a\r\n";
    s += 'b';
    s.AjouteEspaces(2);
    EXPECT_TRUE(s.Termine());
    EXPECT_EQ(texte, "avant|a\r\nb  ");
    EXPECT_EQ(s.Total(), 6u);
}

TEST(SortieQRB, UneLivraisonRefuseeArreteLEcriture)
{
    SortieRelevee s(16, 2);
    const std::string ligne(20, 'a');
    for (int i = 0; i < 3; ++i)
        s += ligne + "\r\n";
    EXPECT_TRUE(s.EnEchec());
    EXPECT_EQ(s.livraisons.size(), 2u);
    // What follows is dropped: the buffer stays small and nothing more is delivered.
    for (int i = 0; i < 10000; ++i)
        s += ligne + "\r\n";
    EXPECT_FALSE(s.Termine());
    EXPECT_EQ(s.livraisons.size(), 2u);
    EXPECT_LE(s.TaillePic(), 16 + ligne.size() + 2);

    // A document stops at the first failure.
    EnvironnementQRB env;
    TStructureQRB d;
    d.ChargeTexte(Imbrique(3000, false));
    SortieRelevee sd(1024, 1);
    EXPECT_FALSE(d.Serialise(sd));
    EXPECT_EQ(sd.livraisons.size(), 1u);
}

TEST(SortieQRB, BlocsImbriquesTresProfondementEcritsEnFlux)
{
    // A small file whose blocks nest 20,000 deep: its written text (four spaces per level up to
    // the deepest indentation) is streamed through a buffer of the threshold plus a line.
    EnvironnementQRB env;
    constexpr size_t n = 20000;
    const std::string compact = Imbrique(n, false);
    ASSERT_LT(compact.size(), 400u * 1024);
    TStructureQRB d;
    d.ChargeTexte(compact);
    SortieImbriquee s(n);
    ASSERT_TRUE(d.Serialise(s));
    ASSERT_TRUE(s.Termine());
    EXPECT_EQ(s.erreurs, 0u);
    EXPECT_EQ(s.lignes, 2 * n + 1);
    // Indentation 2 × 4 × (0 + … + m-1) + 2 × 4 m (n - m) with m the deepest indentation,
    // "[tpl_b]" and "[/tpl_b]" lines, the indented "A=1".
    constexpr std::uint64_t m = NiveauxIndentes;
    const std::uint64_t total = 4ull * m * (m - 1) + 8ull * m * (n - m) + 19ull * n + 4 * m + 5;
    EXPECT_EQ(s.Total(), total);
    EXPECT_LE(s.TaillePic(), Seuil + 4 * m + 16);
}

TEST(SortieQRB, EnregistrementImbriqueReluALOctetPres)
{
    EnvironnementQRB env;
    vttest::TempDir dir;
    const std::string chemin = (dir / "profond.qrb").string();
    constexpr size_t n = 2000;
    TStructureQRB d;
    d.ChargeTexte(Imbrique(n, false));
    d.NomFichier = chemin;
    ASSERT_TRUE(d.EnregistreFichier());
    const std::string attendu = Imbrique(n, true) + "\r\n";
    EXPECT_TRUE(vttest::ReadBytes(chemin) == attendu);

    TStructureQRB relu;
    ASSERT_TRUE(relu.ChargeFichier(chemin));
    size_t profondeur = 0;
    for (const TListeElementsQRB* l = &relu.Elements; l->size() == 1 && l->front()->Type == QRB_BLOC;
         l = &static_cast<TtplBlocQRB*>(l->front().get())->Enfants)
        ++profondeur;
    EXPECT_EQ(profondeur, n);
    EXPECT_TRUE(Contenu(relu) == attendu);
    EXPECT_EQ(NombreFichiers(dir.path()), 1u);
}

TEST(SortieQRB, ImbricationProfondeEcriteEnTailleLineaire)
{
    // Screens nested 20,000 and 40,000 deep in a small file: what a save writes, in memory and
    // to disk, is a few times what was read, twice as much for twice the depth, and reads back
    // as the same tree, written again to the same bytes.
    EnvironnementQRB env;
    vttest::TempDir dir;
    std::uint64_t ecrit20000 = 0;
    for (const size_t n : {20000u, 40000u}) {
        SCOPED_TRACE(n);
        const std::string lu = Imbrique(n, false, "tpl_traitement");
        TStructureQRB d;
        ASSERT_TRUE(d.ChargeTexte(lu));
        std::string contenu;
        ASSERT_TRUE(d.DonneContenuFichier(contenu));
        EXPECT_LE(contenu.size(), 16 * lu.size());
        EXPECT_TRUE(contenu == Imbrique(n, true, "tpl_traitement") + "\r\n");
        if (n == 20000)
            ecrit20000 = contenu.size();
        else
            EXPECT_LE(contenu.size(), 2 * ecrit20000 + 8 * NiveauxIndentes * NiveauxIndentes); // the shallow levels

        d.NomFichier = (dir / "profond.qrb").string();
        ASSERT_TRUE(d.EnregistreFichier());
        EXPECT_EQ(std::filesystem::file_size(d.NomFichier), contenu.size());
        TStructureQRB relu;
        ASSERT_TRUE(relu.ChargeFichier(d.NomFichier));
        size_t profondeur = 0;
        for (const TListeElementsQRB* l = &relu.Elements; l->size() == 1 && l->front()->Type == QRB_BLOC;
             l = &static_cast<TtplBlocQRB*>(l->front().get())->Enfants)
            ++profondeur;
        EXPECT_EQ(profondeur, n);
        EXPECT_TRUE(Contenu(relu) == contenu);
    }
}

TEST(SortieQRB, CentMilleNiveauxLusEcritsEtLiberes)
{
    // Read, written and freed without recursion and in linear size.
    EnvironnementQRB env;
    constexpr size_t n = 100000;
    const std::string lu = Imbrique(n, false);
    std::string contenu;
    {
        TStructureQRB d;
        ASSERT_TRUE(d.ChargeTexte(lu));
        ASSERT_TRUE(d.DonneContenuFichier(contenu));
        d.ChangeDocument(nullptr);
    }
    EXPECT_LE(contenu.size(), 32 * lu.size());
    EXPECT_TRUE(contenu == Imbrique(n, true) + "\r\n");
}

TEST(SortieQRB, GrandFichierConvertiParMorceaux)
{
    // Many copies of a file with UTF-8 texts, "'¤'" and translation placeholders: the streamed
    // save (many deliveries) gives the same bytes as one copy written alone, repeated.
    const std::string un = Fixture("utf8.qrb");
    ASSERT_GE(un.size(), 2u);
    ASSERT_EQ(un.substr(un.size() - 4), "\r\n\r\n");
    const std::string corps = un.substr(0, un.size() - 2);
    std::string grand;
    while (grand.size() < 4 * Seuil)
        grand += corps;
    grand += "\r\n";
    for (const char* charset : {"UTF-8", "ISO-8859-15"}) {
        EnvironnementQRB env("UTF-8");
        TStructureQRB seul, d;
        seul.ChargeTexte(un);
        d.ChargeTexte(grand);
        env.FixeCharSet(charset);
        const std::string unEcrit = Contenu(seul);
        const std::string corpsEcrit = unEcrit.substr(0, unEcrit.size() - 2);
        std::string attendu;
        for (size_t i = 0; i < grand.size() / corps.size(); ++i)
            attendu += corpsEcrit;
        attendu += "\r\n";
        EXPECT_TRUE(Contenu(d) == attendu) << charset;
        if (std::string_view(charset) == "UTF-8") {
            EXPECT_TRUE(attendu == grand);
        }

        vttest::TempDir dir;
        d.NomFichier = (dir / "grand.qrb").string();
        ASSERT_TRUE(d.EnregistreFichier());
        EXPECT_TRUE(vttest::ReadBytes(d.NomFichier) == attendu) << charset;
    }
}

TEST(SortieQRB, EcritureImpossibleLaisseLAncienFichier)
{
    EnvironnementQRB env;
    vttest::TempDir dir;
    const std::string chemin = (dir / "a.qrb").string();
    vttest::WriteBytes(chemin, "ANCIEN");
    TStructureQRB d;
    d.ChargeTexte(Imbrique(1000, false)); // about 500 KB once written
    d.NomFichier = chemin;
    {
        LimiteTailleFichiers limite(256 * 1024);
        ASSERT_TRUE(limite.ok);
        EXPECT_FALSE(d.EnregistreFichier());
    }
    EXPECT_EQ(vttest::ReadBytes(chemin), "ANCIEN");
    EXPECT_EQ(NombreFichiers(dir.path()), 1u);
    // Without the limit the same save succeeds.
    EXPECT_TRUE(d.EnregistreFichier());
    EXPECT_TRUE(vttest::ReadBytes(chemin) == Imbrique(1000, true) + "\r\n");
}

TEST(SortieQRB, MemoireEpuiseeEstUnEchecDeLEnregistrement)
{
    EnvironnementQRB env;
    vttest::TempDir dir;
    const std::string chemin = (dir / "a.qrb").string();
    vttest::WriteBytes(chemin, "ANCIEN");
    TStructureQRB d;
    d.ChargeTexte(Imbrique(300, false)); // past the threshold: part of it reaches the file first
    d.Elements.push_back(std::make_unique<ElementSansMemoire>());
    d.NomFichier = chemin;
    EXPECT_FALSE(d.EnregistreFichier());
    EXPECT_EQ(vttest::ReadBytes(chemin), "ANCIEN");
    EXPECT_EQ(NombreFichiers(dir.path()), 1u);
    std::string contenu = "x";
    EXPECT_FALSE(d.DonneContenuFichier(contenu));
    EXPECT_EQ(contenu, "");

    // The next save is whole.
    d.Elements.pop_back();
    EXPECT_TRUE(d.EnregistreFichier());
    EXPECT_TRUE(vttest::ReadBytes(chemin) == Imbrique(300, true) + "\r\n");
}
