/*
 * Turns the lines of a QRB document into a tree of items and writes that tree back as text.
 * AnalyseBloc takes lines from one reader and sorts them with Genre; entries, forms and floating
 * containers then take their own following lines from the same reader, so its position is shared
 * state. On the way out, the Ecrit methods append to a TSortieQRB, which hands over whole lines as
 * its buffer fills. The writers use the reader's own Genre to check that a header will read back
 * as the same kind of line. Text in non-standard languages stays in UTF-8 beside the 8-bit text
 * and goes out through the translation list of the document being written.
 */
#include "qrb/StructQRB.h"

#include <algorithm>
#include <cstring>

#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "qrb/OutilsQRB.h"

using namespace qrbint;

namespace {

constexpr std::string_view CRLF = "\r\n";
// One marker in two spellings: AnalyseBloc replaces the pure ASCII one below with this 8-bit one
// when it reads a UTF-8 file.
constexpr std::string_view Inhibe8 = "'\xA4'";
constexpr std::string_view InhibeFichier = "'%INHIBE%'";
// Takes the place of an escaped comma "\," while a line is split at its commas, and is turned back
// afterwards.
constexpr std::string_view Virgule = "%virgule%";


// One line of a UTF-8 file in 8-bit text.
std::string_view Decode(std::string_view brut, std::string& tampon)
{
    // ASCII bytes are the same in both encodings, so such a line is returned without a copy.
    // Otherwise the result points into `tampon` and holds only until that buffer is changed, which
    // in the reading loops means until the next line.
    if (EstAscii(brut))
        return brut;
    tampon.clear();
    AjouteUtf8EnAnsi(brut, tampon);
    return tampon;
}

// "/*" adds one, else "*/" takes one away; the scan moves on by one character either way.
int CompteCommentaire(std::string_view s)
{
    int n = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '/' && s[i + 1] == '*')
            ++n;
        else if (s[i] == '*' && s[i + 1] == '/')
            --n;
    }
    return n;
}

bool EstLigneEntree(std::string_view s)
{
    // Here the marker may stand anywhere in the line, which also finds entries with something in
    // front of them. CommenceParEntree is the stricter test.
    return Contient(s, "[tpl_format]") || Contient(s, "[tpl_fml]") || Contient(s, "[tpl_style]");
}

// A line that begins with an entry's opening marker, as the writer writes every entry: it is an
// entry whatever its text holds (a block's closing marker, a group marker).
bool CommenceParEntree(std::string_view s)
{
    return CommencePar(s, "[tpl_format]") || CommencePar(s, "[tpl_fml]") || CommencePar(s, "[tpl_style]");
}

// What the reader makes of a line (trimmed, comment cut off) that neither closes the block being
// read nor continues an open comment.
enum class GenreLigne { Entree, GroupeOuvert, GroupeFerme, FlottantOuvert, FlottantFerme, Commentaire, Parametre,
                        Formulaire, Bloc };

// The order of the tests decides the result. Entries come first so that a formula containing
// "[tpl_groupe]" stays a formula, and forms come before blocks because both contain "[tpl_".
// "Titre=Accueil" has no "[tpl_" and is a parameter; "[tpl_onglet:Accueil]" falls through to the
// end and is a block.
GenreLigne Genre(std::string_view ligne)
{
    if (CommenceParEntree(ligne))
        return GenreLigne::Entree;
    if (Contient(ligne, "[tpl_groupe]"))
        return GenreLigne::GroupeOuvert;
    if (Contient(ligne, "[/tpl_groupe]"))
        return GenreLigne::GroupeFerme;
    if (Contient(ligne, "[tpl_conteneur_flottant]"))
        return GenreLigne::FlottantOuvert;
    if (Contient(ligne, "[/tpl_conteneur_flottant"))
        return GenreLigne::FlottantFerme;
    if (CommencePar(ligne, "/*"))
        return GenreLigne::Commentaire;
    if (EstLigneEntree(ligne))
        return GenreLigne::Entree;
    if (!Contient(ligne, "[tpl_"))
        return GenreLigne::Parametre;
    if (Contient(ligne, "[tpl_formulaire"))
        return GenreLigne::Formulaire;
    return GenreLigne::Bloc;
}

// True when a header line the writer makes reads back, under the same parent, as that kind of
// line: no comment cut, not the parent's closing line.
bool RelitComme(std::string_view ligne, GenreLigne genre, const TtplBlocQRB* parent)
{
    // Uses the reader's own tests, including the closing marker without its "]", so a change to
    // how AnalyseBloc recognises lines has to be repeated here.
    return !Contient(ligne, "/*") && Genre(ligne) == genre &&
           (!parent || !Contient(ligne, std::string("[/").append(parent->Nom)));
}

// Every occurrence removed, again until none is left (a removal may join the parts of another).
void RetireTout(std::string& texte, std::string_view a, std::string_view b = {})
{
    // One pass is not enough: taking "[tpl_fml]" out of "[tpl_[tpl_fml]fml]" leaves a new
    // "[tpl_fml]", which the second pass removes. Each pass shortens the text, so the loop ends.
    while (Contient(texte, a) || (!b.empty() && Contient(texte, b))) {
        RemplaceEnPlace(texte, a, "");
        if (!b.empty())
            RemplaceEnPlace(texte, b, "");
    }
}

// Levels of indentation of an item: its enclosing blocks, at most NiveauxIndentes (the walk up
// stops there).
size_t Profondeur(const TGeneriqueQRB& e)
{
    size_t n = 0;
    for (const TtplBlocQRB* p = e.Parent; p && n < NiveauxIndentes; p = p->Parent)
        ++n;
    return n;
}

void AjouteIndentation(const TGeneriqueQRB& e, std::string& texte)
{
    texte.append(4 * Profondeur(e), ' ');
}

void AjouteIndentation(const TGeneriqueQRB& e, TSortieQRB& sortie)
{
    sortie.AjouteEspaces(4 * Profondeur(e));
}

// The prefix (a text key such as "Texte|") occurs in the key part of `s`, followed by a code and
// an "=", and the code is not a standard language: the text keeps its UTF-8 form.
bool EstTexteAutreLangue(std::string_view s, std::string_view prefixe, size_t* positionEgal)
{
    // In "Texte|AB=x" the prefix ends at 6 and the "=" is at 8, so the code is "AB" and
    // `positionEgal` receives 8. `positionEgal` is set only when the answer is true.
    const size_t q = s.find(prefixe);
    if (q == std::string_view::npos)
        return false;
    const size_t fin = q + prefixe.size();
    const size_t e = s.find('=', fin);
    if (e == std::string_view::npos)
        return false;
    // A prefix that stands inside the value (after the first "=") names no language text.
    if (s.find('=') < fin)
        return false;
    // The code as the key reads: without the blanks and control bytes at its ends.
    std::string code;
    AjouteUtf8EnAnsi(Coupe(s.substr(fin, e - fin)), code);
    if (TParamLangues::EstLangueStandard(code))
        return false;
    if (positionEgal)
        *positionEgal = e;
    return true;
}

// The document whose translation list the writers fill and the save resolves.
TStructureQRB* g_documentEnEcriture = nullptr;
TStructureQRB g_documentSecours; // only when an item is written outside any document

} // namespace

// The current document comes first, then the one being written, and the item's own document last,
// so that placeholders land in the list the save will resolve. The result is not null.
TStructureQRB* DocumentTraductions(TStructureQRB* document)
{
    if (StructureQRBCourante)
        return StructureQRBCourante;
    if (g_documentEnEcriture)
        return g_documentEnEcriture;
    return document ? document : &g_documentSecours;
}

void FixeDocumentEnEcriture(TStructureQRB* document)
{
    // Only the pointer is kept. The caller sets it back to null when the write is over, and in any
    // case before the document is destroyed, or DocumentTraductions would return a dead object.
    g_documentEnEcriture = document;
}

// ---------------------------------------------------------------------------------------------
// Lines

bool TLecteurQRB::LitLigne(std::string_view& ligne)
{
    if (position_ >= contenu_.size())
        return false;
    // A line ends at a CR, and an LF right after it is skipped; an LF alone stays inside the line.
    // "a\r\nb" gives "a", then "b" without needing a final CR. The view points into contenu_, so
    // it stays good after the next read.
    const size_t cr = contenu_.find('\r', position_);
    if (cr == std::string::npos) {
        ligne = std::string_view(contenu_).substr(position_);
        position_ = contenu_.size();
        return true;
    }
    ligne = std::string_view(contenu_).substr(position_, cr - position_);
    position_ = cr + 1;
    if (position_ < contenu_.size() && contenu_[position_] == '\n')
        ++position_;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Output

void TSortieQRB::Deborde()
{
    std::string& t = *tampon_;
    pic_ = std::max(pic_, t.size());
    // After a failed delivery the writers may still be adding text. Dropping it here keeps the
    // buffer from growing for nothing.
    if (echec_) {
        t.clear();
        cherche_ = 0;
        return;
    }
    // The last CR LF among the bytes added since the last look (one byte back, for a CR LF that
    // straddles the two).
    const size_t depuis = cherche_ > 0 ? cherche_ - 1 : 0;
    // `fin` becomes the length up to and including the last CR LF. For "ab\r\ncd" the LF is found
    // at 3 with a CR before it, so 4 bytes are delivered and "cd" waits for the rest of its line.
    size_t fin = 0;
    for (size_t f = t.size(); f > depuis + 1;) {
        const void* lf = memrchr(t.data() + depuis + 1, '\n', f - depuis - 1);
        if (!lf)
            break;
        const size_t p = static_cast<size_t>(static_cast<const char*>(lf) - t.data());
        if (t[p - 1] == '\r') {
            fin = p + 1;
            break;
        }
        // An LF without a CR before it is not a line end; the search goes on to its left.
        f = p;
    }
    if (fin == 0) {
        // No complete line yet. Remembering the size lets the next call search only the new bytes,
        // so a very long line is not scanned again from its start.
        cherche_ = t.size();
        return;
    }
    if (!Livre(std::string_view(t).substr(0, fin)))
        echec_ = true;
    // The bytes are counted and removed even when the delivery failed; echec_ carries the failure
    // to EnEchec and Termine.
    livre_ += fin;
    t.erase(0, fin);
    cherche_ = t.size();
}

bool TSortieQRB::Termine()
{
    std::string& t = *tampon_;
    pic_ = std::max(pic_, t.size());
    // Only the output's own buffer is delivered and emptied. When tampon_ points to another
    // string, the text is meant to stay there for its owner. Call this once at the end: it also
    // sends a last piece that has no CR LF, which Deborde holds back.
    if (tampon_ == &propre_) {
        if (!echec_ && !t.empty() && !Livre(t))
            echec_ = true;
        livre_ += t.size();
        t.clear();
        cherche_ = 0;
    }
    return !echec_;
}

size_t TSortieQRB::TaillePic() const
{
    return std::max(pic_, tampon_->size());
}

// ---------------------------------------------------------------------------------------------
// Items

bool TGeneriqueQRB::Ecrit(TSortieQRB&)
{
    // An item type that does not override this writes nothing and still counts as a success, so
    // the save goes on.
    return true;
}

bool TGeneriqueQRB::Ecrit(std::string& texte)
{
    TSortieQRB sortie(texte);
    // Termine runs only if the item was written, so a false result can leave part of the item in
    // `texte`.
    return Ecrit(sortie) && sortie.Termine();
}

std::string TGeneriqueQRB::DonneIndentation() const
{
    std::string r;
    AjouteIndentation(*this, r);
    return r;
}

TtplBlocQRB* TGeneriqueQRB::DonneRacine()
{
    // An item without a parent can only be the root itself, and then only as a block; hence the
    // conversion instead of a plain `this`.
    if (!Parent)
        return CommeElement<TtplBlocQRB>(this);
    TtplBlocQRB* p = Parent;
    while (p->Parent)
        p = p->Parent;
    return p;
}

TtplBlocQRB* TGeneriqueQRB::DonneTraitement() const
{
    return TrouveAncetre("tpl_traitement");
}

TtplBlocQRB* TGeneriqueQRB::TrouveAncetre(std::string_view nom) const
{
    // The search begins at the parent, so an item with this name does not find itself. The name
    // must match in full; TrouveAncetrePrefixe is the one to use for numbered or suffixed names.
    for (TtplBlocQRB* p = Parent; p; p = p->Parent)
        if (p->Nom == nom)
            return p;
    return nullptr;
}

TtplBlocQRB* TGeneriqueQRB::TrouveAncetrePrefixe(std::string_view prefixe) const
{
    for (TtplBlocQRB* p = Parent; p; p = p->Parent)
        if (CommencePar(p->Nom, prefixe))
            return p;
    return nullptr;
}

bool TCommentaireQRB::Ecrit(TSortieQRB& texte)
{
    // A comment read over several lines holds its own CR LFs, and only its first line is indented
    // here.
    AjouteIndentation(*this, texte);
    texte += Texte;
    texte += CRLF;
    return true;
}

TParametreType1QRB::TParametreType1QRB(std::string_view cle, TStructureQRB* document, std::string_view valeur,
                                       std::string_view commentaire, TtplBlocQRB* parent,
                                       std::string_view ligneUTF8)
    : TGeneriqueQRB(QRB_PARAMETRE, document, parent), Cle(Coupe(cle)), Commentaire(Coupe(commentaire))
{
    // `ligneUTF8` is empty when the file is 8-bit, and the value then goes to Valeur. For a text
    // in a non-standard language only ValeurUTF8 is filled, because the 8-bit copy may have lost
    // characters.
    if (!ligneUTF8.empty()) {
        for (std::string_view prefixe : {std::string_view("Texte|"), std::string_view("BulleAide|")}) {
            size_t e = 0;
            if (!EstTexteAutreLangue(ligneUTF8, prefixe, &e))
                continue;
            size_t fin = ligneUTF8.size();
            if (!Commentaire.empty()) {
                const size_t c = ligneUTF8.find("/*", e + 1);
                if (c != std::string_view::npos)
                    fin = c;
            }
            ValeurUTF8 = Coupe(ligneUTF8.substr(e + 1, fin - (e + 1)));
            return;
        }
    }
    Valeur = Coupe(valeur);
}

bool TParametreType1QRB::Ecrit(TSortieQRB& texte)
{
    AjouteIndentation(*this, texte);
    texte += Cle;
    texte += '=';
    // ValeurUTF8 takes precedence. What goes into the line is the text AjouteTraduction returns
    // for it, not the UTF-8 bytes themselves.
    if (ValeurUTF8.empty())
        texte += Valeur;
    else
        texte += DocumentTraductions(Document)->AjouteTraduction(ValeurUTF8);
    if (!Commentaire.empty()) {
        texte += "   ";
        texte += Commentaire;
    }
    texte += CRLF;
    return true;
}

TParametreType2QRB::TParametreType2QRB(TLecteurQRB& fichier, TStructureQRB* document,
                                       std::string_view premiereLigne, TtplBlocQRB* parent, bool utf8)
    : TGeneriqueQRB(QRB_ENTREE, document, parent)
{
    // The section whose marker comes first in the line (a line holds one as a rule; a text that
    // holds another section's marker is then read back as written).
    size_t premiere = std::string_view::npos;
    for (std::string_view s : {"tpl_format", "tpl_fml", "tpl_style"}) {
        const size_t p = premiereLigne.find(std::string("[").append(s).append("]"));
        if (p < premiere) {
            premiere = p;
            Section = s;
        }
    }
    const std::string ouverture = "[" + Section + "]";
    const std::string fermeture = "[/" + Section + "]";
    std::string texte(premiereLigne);
    // An entry without its closing marker goes on over the next lines, which are trimmed and
    // joined with nothing between them: "[tpl_fml]{A}=x +" and "y[/tpl_fml]" give qualifier "A"
    // and text "x +y". If the marker never comes, reading runs to the end of the file.
    if (!Contient(premiereLigne, fermeture)) {
        std::string_view brut;
        std::string tampon;
        while (fichier.LitLigne(brut)) {
            std::string_view ligne = Coupe(utf8 ? Decode(brut, tampon) : brut);
            texte.append(ligne);
            if (Contient(ligne, fermeture))
                break;
        }
    }
    RetireTout(texte, ouverture, fermeture);
    std::string_view t = Coupe(texte);
    // Such an entry keeps its whole text, "=" included, and its qualifier stays empty. It must be
    // tested before the split below.
    if (Contient(t, "#ForcerRecalcul")) {
        Texte = t;
        return;
    }
    // The first "=" is the divider, so a formula can contain others: "{Q}=a=b" gives "Q" and
    // "a=b". Without one, both fields stay empty.
    const size_t e = t.find('=');
    if (e == std::string_view::npos)
        return;
    Qualificatif = SansBornes(Coupe(t.substr(0, e)));
    Texte = Coupe(t.substr(e + 1));
}

bool TParametreType2QRB::Ecrit(TSortieQRB& texte)
{
    AjouteIndentation(*this, texte);
    texte += '[';
    texte += Section;
    texte += ']';
    // Without a qualifier a text is written behind "{}=" too (unless it forces recalculation),
    // else it could not be read back.
    if (!Qualificatif.empty() || (!Texte.empty() && !Contient(Texte, "#ForcerRecalcul"))) {
        texte += '{';
        texte += Qualificatif;
        texte += "}=";
    }
    texte += Texte;
    texte += "[/";
    texte += Section;
    texte += ']';
    texte += CRLF;
    return true;
}

bool TGroupeCreationQRB::Ecrit(TSortieQRB& texte)
{
    // Not indented: group markers are built without a parent, so they have no depth to indent by.
    texte += Ouverture ? "[tpl_groupe]" : "[/tpl_groupe]";
    texte += CRLF;
    return true;
}

TConteneurFlottantQRB::TConteneurFlottantQRB(bool ouverture, TLecteurQRB* fichier, bool utf8)
    : TGeneriqueQRB(QRB_CONTENEUR_FLOTTANT, nullptr, nullptr), Ouverture(ouverture ? 1 : 0)
{
    // A closing marker has nothing to read. An opening one takes the lines of its configuration
    // from the shared reader, up to "[/tpl_config]", so the parser does not see them as parameters
    // of the block around it.
    if (!fichier || !ouverture)
        return;
    std::string_view brut;
    std::string tampon;
    while (fichier->LitLigne(brut)) {
        std::string_view ligne = Coupe(utf8 ? Decode(brut, tampon) : brut);
        if (Contient(ligne, "[/tpl_config]"))
            break;
        // The "[tpl_config]" line itself has no "=" and is skipped here. Keys and values go into
        // two lists at the same index, and the other methods rely on that pairing.
        const size_t e = ligne.find('=');
        if (e == std::string_view::npos)
            continue;
        Cles.Ajoute(ligne.substr(0, e));
        Valeurs.Ajoute(ligne.substr(e + 1));
    }
}

bool TConteneurFlottantQRB::Ecrit(TSortieQRB& texte)
{
    if (!Ouverture) {
        texte += "[/tpl_conteneur_flottant]";
        texte += CRLF;
        return true;
    }
    // The configuration goes out in the form the constructor reads, and the container is left
    // open: what it holds follows as separate items in the same list, then a closing marker item.
    texte += "[tpl_conteneur_flottant]\r\n[tpl_config]\r\n";
    for (int i = 0; i < Cles.DonneNombre(); ++i) {
        const std::string* c = Cles.DonneChaine(i);
        const std::string* v = Valeurs.DonneChaine(i);
        if (!c)
            continue;
        texte += "    ";
        texte += *c;
        texte += '=';
        if (v)
            texte += *v;
        texte += CRLF;
    }
    texte += "[/tpl_config]";
    texte += CRLF;
    return true;
}

std::string TConteneurFlottantQRB::LitConfig(std::string_view cle) const
{
    for (int i = 0; i < Cles.DonneNombre(); ++i) {
        const std::string* c = Cles.DonneChaine(i);
        if (c && *c == cle) {
            const std::string* v = Valeurs.DonneChaine(i);
            return v ? *v : std::string();
        }
    }
    return {};
}

void TConteneurFlottantQRB::EcritConfig(std::string_view cle, std::string_view valeur)
{
    for (int i = 0; i < Cles.DonneNombre(); ++i) {
        const std::string* c = Cles.DonneChaine(i);
        if (c && *c == cle) {
            if (std::string* v = Valeurs.DonneChaine(i))
                *v = valeur;
            return;
        }
    }
    Cles.Ajoute(cle);
    // The new value must land at the index of its key. With 3 keys, the new one included, and only
    // 1 value, one empty value is added and the new value then takes index 2.
    while (Valeurs.DonneNombre() < Cles.DonneNombre() - 1)
        Valeurs.Ajoute("");
    Valeurs.Ajoute(valeur);
}

// ---------------------------------------------------------------------------------------------
// Forms

TFormulaireQRB::TFormulaireQRB(TStructureQRB* document, TtplBlocQRB* parent)
    : TGeneriqueQRB(QRB_FORMULAIRE, document, parent)
{
}

TFormulaireQRB::TFormulaireQRB(TLecteurQRB& fichier, TStructureQRB* document, TtplBlocQRB* parent,
                               std::string_view ligneEntete, bool utf8)
    : TGeneriqueQRB(QRB_FORMULAIRE, document, parent)
{
    // "[tpl_formulaire:A=1,B=2]" is reduced to "A=1,B=2" before FixeEntete splits it. The
    // untouched line is kept in EnteteLue, which Ecrit falls back on when the rebuilt header would
    // not read back as a form.
    std::string entete(SansBornes(ligneEntete));
    RemplaceEnPlace(entete, "tpl_formulaire:", "");
    RetireTout(entete, "tpl_formulaire");
    FixeEntete(entete);
    EnteteLue = ligneEntete;

    std::string_view brut;
    std::string tampon, ligne8, pieces8, piecesU;
    bool seuleLigneVide = false;
    while (fichier.LitLigne(brut)) {
        std::string_view ligne;
        std::vector<int> positions;
        int nombre = 0;
        if (utf8) {
            // Escaped commas are hidden first, so the loop below splits only at real separators.
            std::string l = Remplace(brut, "\\,", Virgule);
            const std::string_view interieur = SansBornes(Coupe(l));
            pieces8.clear();
            piecesU.clear();
            if (!interieur.empty()) {
                size_t d = 0;
                for (;;) {
                    const size_t v = interieur.find(',', d);
                    const std::string_view piece =
                        interieur.substr(d, v == std::string_view::npos ? std::string_view::npos : v - d);
                    // Each prefix ends with "|" and must stand in the key (before the first
                    // "="): a piece whose key holds no "|" is not looked at four times.
                    const std::string_view cle = piece.substr(0, piece.find('='));
                    const bool autre = cle.find('|') != std::string_view::npos &&
                                       (EstTexteAutreLangue(piece, "Texte|", nullptr) ||
                                        EstTexteAutreLangue(piece, "TexteBouton|", nullptr) ||
                                        EstTexteAutreLangue(piece, "BulleAide|", nullptr) ||
                                        EstTexteAutreLangue(piece, "IndicateurSaisie|", nullptr));
                    std::string& cible = autre ? piecesU : pieces8;
                    // Each piece goes to one of two lists while `nombre` counts both. For
                    // "Id=4,Texte|AB=z,Type=T" with AB not a standard language, pieces8 is
                    // "Id=4,Type=T", piecesU is "Texte|AB=z", positions is {1} and nombre is 3.
                    // The commas depend on the counts and not on an empty target, because a first
                    // piece can be empty.
                    const size_t dejaU = positions.size();
                    const size_t deja = autre ? dejaU : static_cast<size_t>(nombre) - dejaU;
                    if (deja > 0)
                        cible += ',';
                    cible.append(piece);
                    if (autre)
                        positions.push_back(nombre);
                    ++nombre;
                    if (v == std::string_view::npos)
                        break;
                    d = v + 1;
                }
            }
            // The brackets go back on so that both encodings share the code below. It is also how
            // the end is still seen: "[/tpl_formulaire]" lost its brackets above and gets them
            // back here.
            std::string l8 = "[" + Remplace(pieces8, Virgule, "\\,") + "]";
            ligne8.clear();
            AjouteUtf8EnAnsi(l8, ligne8);
            ligne = Coupe(ligne8);
        } else {
            ligne = Coupe(brut);
        }
        if (Contient(ligne, "[/tpl_formulaire]"))
            break;
        // Starts out true only for an empty first line, and a second line clears it below, so a
        // blank line among others is kept as a real one.
        seuleLigneVide = Lignes.DonneNombre() == 0 && Coupe(brut).empty();
        Lignes.Ajoute(SansBornes(ligne));
        // A damaged line that, put back between brackets, would end the form.
        if (FermeFormulaire(*Lignes.DonneChaine(Lignes.DonneNombre() - 1))) {
            std::string brute;
            if (utf8)
                AjouteUtf8EnAnsi(Coupe(brut), brute);
            else
                brute = Coupe(brut);
            lignesBrutes_.emplace(Lignes.DonneNombre() - 1, std::move(brute));
        }
        // These three lists get one element for each element of Lignes, even when a line has no
        // UTF-8 piece; LigneAEcrire finds them by the same index.
        if (utf8) {
            LignesUTF8.Ajoute(piecesU);
            positionsUTF8_.push_back(std::move(positions));
            nombrePieces_.push_back(nombre);
        }
        if (Lignes.DonneNombre() > 1)
            seuleLigneVide = false;
    }
    // The writer gives a form without zone lines one empty line: read back, that is still a
    // form without zone lines.
    if (seuleLigneVide && Lignes.DonneNombre() == 1) {
        Lignes.Vide();
        lignesBrutes_.clear();
        LignesUTF8.Vide();
        positionsUTF8_.clear();
        nombrePieces_.clear();
    }
}

TFormulaireQRB::~TFormulaireQRB()
{
    TFenetreIntegree* fenetre = Fenetre;
    if (!fenetre)
        return;
    // The window is freed by the function that came with it in AttacheFenetre, or by the surface
    // service if none was given. A window is freed once, here or when another replaces it.
    if (detruitFenetre_)
        detruitFenetre_(fenetre);
    else
        plat::Service<TServicesSurfaceQRB>().DetruitFenetre(fenetre);
    Fenetre = nullptr;
    Surface = nullptr;
}

void TFormulaireQRB::AttacheFenetre(TFenetreIntegree* fenetre, TStructFenetreIntegree* surface,
                                    void (*detruit)(TFenetreIntegree*))
{
    // The form owns its window: a form shown again (a document rebuilt on the design surface)
    // frees the window it had, which would otherwise outlive the form.
    if (Fenetre && Fenetre != fenetre) {
        // The old window is freed with its own function, so detruitFenetre_ must not change before
        // this. Fenetre is cleared first so that the form does not point to a window being
        // destroyed. Attaching the same window again skips all this and only updates the surface
        // and the function.
        TFenetreIntegree* ancienne = Fenetre;
        Fenetre = nullptr;
        if (detruitFenetre_)
            detruitFenetre_(ancienne);
        else
            plat::Service<TServicesSurfaceQRB>().DetruitFenetre(ancienne);
    }
    Fenetre = fenetre;
    Surface = surface;
    detruitFenetre_ = detruit;
}

void TFormulaireQRB::FixeEntete(std::string_view entete)
{
    // Rebuilds both lists from nothing, so they match Entete after each call. "A=1,B" gives keys A
    // and B with values "1" and "": a piece without "=" still takes a place in both lists.
    Entete = entete;
    ClesEntete.Vide();
    ValeursEntete.Vide();
    if (entete.empty())
        return;
    size_t d = 0;
    for (;;) {
        const size_t v = entete.find(',', d);
        const std::string_view piece = entete.substr(d, v == std::string_view::npos ? std::string_view::npos : v - d);
        const size_t e = piece.find('=');
        ClesEntete.Ajoute(piece.substr(0, e));
        ValeursEntete.Ajoute(e == std::string_view::npos ? std::string_view{} : piece.substr(e + 1));
        if (v == std::string_view::npos)
            break;
        d = v + 1;
    }
}

bool TFormulaireQRB::FermeFormulaire(std::string_view ligne)
{
    // Without building "[" + line + "]": the end marker within the line or across a bracket.
    constexpr std::string_view fin = "[/tpl_formulaire]";
    // Ecrit puts the line between "[" and "]", so the marker can also be completed by them. The
    // tests cover a line that holds it whole, starts with "/tpl_formulaire]", is exactly
    // "/tpl_formulaire", or ends with "[/tpl_formulaire".
    const std::string_view sansOuvrant = fin.substr(1), sansFermant = fin.substr(0, fin.size() - 1);
    return Contient(ligne, fin) || CommencePar(ligne, sansOuvrant) ||
           ligne == sansOuvrant.substr(0, sansOuvrant.size() - 1) ||
           (ligne.size() >= sansFermant.size() && ligne.substr(ligne.size() - sansFermant.size()) == sansFermant);
}

const std::string* TFormulaireQRB::DonneLigneBrute(int i) const
{
    const auto it = lignesBrutes_.find(i);
    return it == lignesBrutes_.end() ? nullptr : &it->second;
}

bool TFormulaireQRB::DonnePositionsUTF8(int i, std::vector<int>& positions, int& nombrePieces) const
{
    // The arguments are changed only when the answer is true. A form read from an 8-bit file has
    // no positions, so it answers false for each line.
    if (i < 0 || static_cast<size_t>(i) >= positionsUTF8_.size() || static_cast<size_t>(i) >= nombrePieces_.size())
        return false;
    positions = positionsUTF8_[static_cast<size_t>(i)];
    nombrePieces = nombrePieces_[static_cast<size_t>(i)];
    return true;
}

// The stored line i as written: its UTF-8 pieces, each through a placeholder, back where they
// stood when the line was read (at the end when the line has since changed its piece count).
std::string TFormulaireQRB::LigneAEcrire(int i)
{
    const std::string* l = Lignes.DonneChaine(i);
    const std::string* u = LignesUTF8.DonneChaine(i);
    std::string ligne = l ? *l : std::string();
    if (!u || u->empty())
        return ligne;
    TStructureQRB* doc = DocumentTraductions(Document);
    std::vector<std::string> pieces8, piecesU;
    // The line is cut the same way as when it was read, or the piece counts compared below would
    // mean nothing.
    Decoupe(Remplace(ligne, "\\,", Virgule), ',', pieces8);
    Decoupe(*u, ',', piecesU);
    for (auto& p : pieces8)
        RemplaceEnPlace(p, Virgule, "\\,");
    std::vector<std::string> tout;
    const std::vector<int>* pos =
        static_cast<size_t>(i) < positionsUTF8_.size() ? &positionsUTF8_[static_cast<size_t>(i)] : nullptr;
    // The old places are used only if both counts still agree. With positions {1} and 3 pieces, k
    // = 1 takes the UTF-8 piece; if a piece has been added to the line, 4 no longer equals 3 and
    // the UTF-8 pieces go to the end.
    const bool enPlace = pos && pos->size() == piecesU.size() &&
                         nombrePieces_[static_cast<size_t>(i)] == static_cast<int>(pieces8.size() + piecesU.size());
    size_t i8 = 0, iu = 0;
    const size_t total = pieces8.size() + piecesU.size();
    for (size_t k = 0; k < total; ++k) {
        bool prendU;
        if (enPlace)
            prendU = iu < pos->size() && (*pos)[iu] == static_cast<int>(k);
        else
            prendU = i8 >= pieces8.size();
        if (prendU)
            tout.push_back(doc->AjouteTraduction(Remplace(piecesU[iu++], Virgule, "\\,")));
        else
            tout.push_back(std::move(pieces8[i8++]));
    }
    std::string r;
    for (size_t k = 0; k < tout.size(); ++k) {
        if (k)
            r += ',';
        r += tout[k];
    }
    return r;
}

bool TFormulaireQRB::Ecrit(TSortieQRB& texte)
{
    // The lines of an attached surface come whole from the services; stored lines are written
    // one by one.
    std::string entete = Entete;
    std::string lignes;
    // With a live surface the service supplies both header and lines, and the stored ones are not
    // used. If it refuses, the method returns before this form has written anything.
    const bool surface = Surface && plat::Service<TServicesSurfaceQRB>().LitSurfaces();
    if (surface) {
        entete.clear();
        if (!plat::Service<TServicesSurfaceQRB>().EcritFormulaire(*this, entete, lignes))
            return false;
    }
    const size_t profondeur = Profondeur(*this);
    texte.AjouteEspaces(4 * profondeur);
    std::string ligne = "[tpl_formulaire";
    if (!entete.empty()) {
        ligne += ':';
        ligne += entete;
    }
    ligne += ']';
    // A header that would read back as another line is written as it was read.
    if (!RelitComme(ligne, GenreLigne::Formulaire, Parent) && RelitComme(EnteteLue, GenreLigne::Formulaire, Parent))
        ligne = EnteteLue;
    texte += ligne;
    texte += CRLF;
    if (surface) {
        // One final CR LF is taken off before one is added, so the closing marker follows directly
        // whether or not the service ended its text with one.
        if (lignes.size() >= 2 && lignes.compare(lignes.size() - 2, 2, CRLF) == 0)
            lignes.resize(lignes.size() - 2);
        texte += lignes;
        texte += CRLF;
    } else {
        // A form without lines gets one empty line.
        bool aucune = true;
        for (int i = 0; i < Lignes.DonneNombre(); ++i) {
            if (!Lignes.DonneChaine(i))
                continue;
            texte.AjouteEspaces(4 * (profondeur + 1));
            const std::string* brute = DonneLigneBrute(i);
            // The raw line is used only while the stored one would still close the form. Once the
            // line has been edited into something harmless, it is written normally and the edit is
            // not lost.
            if (brute && FermeFormulaire(*Lignes.DonneChaine(i))) {
                texte += *brute;
            } else {
                texte += '[';
                texte += LigneAEcrire(i);
                texte += ']';
            }
            texte += CRLF;
            aucune = false;
        }
        if (aucune)
            texte += CRLF;
    }
    texte.AjouteEspaces(4 * profondeur);
    texte += "[/tpl_formulaire]";
    texte += CRLF;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Blocks

TtplBlocQRB::TtplBlocQRB(std::string_view entete, TStructureQRB* document, TtplBlocQRB* parent)
    : TGeneriqueQRB(QRB_BLOC, document, parent)
{
    DecoupeEntete(entete, Nom, &Qualificatif, &TitreOnglet);
}

void TtplBlocQRB::DecoupeEntete(std::string_view entete, std::string& nom, std::string* qualificatif,
                                std::string* titre)
{
    // "tpl_onglet:Accueil" gives the name "tpl_onglet", and "Accueil" as both qualifier and title;
    // in "tpl_bloc#2:x" the name stops at "#" and is "tpl_bloc". Without ":" the two optional
    // results are left as they were.
    const size_t dp = entete.find(':');
    const std::string_view n = entete.substr(0, dp);
    nom = n.substr(0, n.find('#'));
    if (dp == std::string_view::npos)
        return;
    if (qualificatif)
        *qualificatif = entete.substr(dp + 1);
    if (titre && Contient(entete, "tpl_onglet:"))
        *titre = entete.substr(dp + 1);
}

TtplBlocQRB::~TtplBlocQRB()
{
    // Deep trees are freed without recursion.
    TListeElementsQRB pile = std::move(Enfants);
    while (!pile.empty()) {
        std::unique_ptr<TGeneriqueQRB> e = std::move(pile.back());
        pile.pop_back();
        // The children are moved out before `e` is destroyed, so its own destructor finds an empty
        // list and goes no deeper. They therefore outlive their parent for a moment: the
        // destructor of an item must not use Parent.
        if (e && e->Type == QRB_BLOC) {
            auto* b = CommeElement<TtplBlocQRB>(e);
            for (auto& enfant : b->Enfants)
                pile.push_back(std::move(enfant));
            b->Enfants.clear();
        }
    }
}

namespace {

// True when the header line reads back as the opening line of a block like `b`.
bool RelitCommeBloc(const TtplBlocQRB& b, std::string_view ligne)
{
    // The title is compared only for "tpl_onglet", the one block whose title EcritOuverture
    // writes.
    if (!RelitComme(ligne, GenreLigne::Bloc, b.Parent))
        return false;
    std::string nom, titre;
    TtplBlocQRB::DecoupeEntete(SansBornes(ligne), nom, nullptr, &titre);
    return nom == b.Nom && (b.Nom != "tpl_onglet" || titre == b.TitreOnglet);
}

void EcritOuverture(TtplBlocQRB& b, TSortieQRB& texte)
{
    AjouteIndentation(b, texte);
    std::string ligne = "[" + b.Nom;
    if (b.Nom == "tpl_onglet" && !b.TitreOnglet.empty()) {
        ligne += ':';
        ligne += b.TitreOnglet;
    }
    ligne += ']';
    // A name that would read back as another line (a group marker, an entry, a parameter) is
    // written with the header it was read from.
    if (!b.EnteteLue.empty() && !RelitCommeBloc(b, ligne) && RelitCommeBloc(b, b.EnteteLue))
        ligne = b.EnteteLue;
    texte += ligne;
    texte += CRLF;
}

void EcritFermeture(TtplBlocQRB& b, TSortieQRB& texte)
{
    AjouteIndentation(b, texte);
    texte += "[/";
    texte += b.Nom;
    texte += ']';
    texte += CRLF;
}

} // namespace

bool TtplBlocQRB::Ecrit(TSortieQRB& texte)
{
    // Depth-first without recursion: each open block with the index of its next child.
    std::vector<std::pair<TtplBlocQRB*, size_t>> pile;
    EcritOuverture(*this, texte);
    pile.emplace_back(this, 0);
    while (!pile.empty()) {
        // `b` and `i` refer into the stack. The index is advanced before a child is pushed, since
        // the push may move the stack's elements; neither may be used after it.
        auto& [b, i] = pile.back();
        if (i >= b->Enfants.size()) {
            EcritFermeture(*b, texte);
            pile.pop_back();
            continue;
        }
        // Asked before each item, so a failed output stops the walk instead of formatting the rest
        // of the document.
        if (texte.EnEchec())
            return false;
        TGeneriqueQRB* e = b->Enfants[i++].get();
        if (!e)
            continue;
        // Child blocks are opened here rather than through their own Ecrit, which would recurse
        // once per level.
        if (e->Type == QRB_BLOC) {
            auto* enfant = CommeElement<TtplBlocQRB>(e);
            EcritOuverture(*enfant, texte);
            pile.emplace_back(enfant, 0);
        } else if (!e->Ecrit(texte)) {
            return false;
        }
    }
    return true;
}

int TtplBlocQRB::LitContenu(TLecteurQRB& fichier, bool utf8)
{
    // The opening line must already have been read. The result is 1 when the closing line was
    // found and 0 when the text ended first.
    return TStructureQRB::AnalyseBloc(Document, fichier, Enfants, Nom, this, utf8);
}

// ---------------------------------------------------------------------------------------------
// Block parser

int TStructureQRB::AnalyseBloc(TStructureQRB* document, TLecteurQRB& fichier, TListeElementsQRB& elements,
                               std::string_view nomBloc, TtplBlocQRB* parent, bool utf8)
{
    // One frame per block being read (nested blocks without recursion).
    struct Cadre {
        // These pointers stay good while the lists grow, because each block is held by a
        // unique_ptr and does not move when its parent's list is reallocated.
        TListeElementsQRB* elements;
        TtplBlocQRB* parent;
        std::string fermeture; // "[/" + name, empty at the top level
        std::string commentaire;
        int profondeur = 0;
    };
    std::vector<Cadre> pile;
    pile.push_back({&elements, parent, nomBloc.empty() ? std::string() : "[/" + std::string(nomBloc), {}, 0});

    std::string_view brut;
    std::string tampon;
    while (fichier.LitLigne(brut)) {
        std::string_view ligneUTF8;
        std::string_view ligne;
        if (utf8) {
            ligneUTF8 = brut;
            ligne = Decode(brut, tampon);
            if (Contient(ligne, InhibeFichier)) {
                // `ligne` may point into `tampon`, so the new text is built apart and swapped in,
                // and the view is then set again.
                std::string r = Remplace(ligne, InhibeFichier, Inhibe8);
                tampon.swap(r);
                ligne = tampon;
            }
        } else {
            ligne = brut;
        }
        ligne = Coupe(ligne);

        Cadre& c = pile.back();
        // Tested before anything else, except that a line starting with an entry marker cannot
        // close a block: its text may quote the closing marker. At the top level `fermeture` is
        // empty and nothing closes. `c` is dead after the pop.
        if (!c.fermeture.empty() && Contient(ligne, c.fermeture) && !CommenceParEntree(ligne)) {
            pile.pop_back();
            if (pile.empty())
                return 1;
            continue;
        }

        std::string_view commentaire;
        const size_t p = ligne.find("/*");
        const bool coupe = p != std::string_view::npos && p > 0;
        // Entries keep their whole text: a "/*" inside a formula or a style is not a comment.
        // The line still counts as cut, so it does not continue an open comment.
        if (coupe && !EstLigneEntree(ligne.substr(0, p))) {
            commentaire = Coupe(ligne.substr(p));
            ligne = Coupe(ligne.substr(0, p - 1));
        }

        if (!coupe && c.profondeur > 0) {
            c.commentaire += CRLF;
            c.commentaire += ligne;
            c.profondeur += CompteCommentaire(ligne);
            if (c.profondeur <= 0) {
                c.elements->push_back(std::make_unique<TCommentaireQRB>(std::move(c.commentaire), c.parent));
                c.commentaire.clear();
                c.profondeur = 0;
            }
            continue;
        }
        // Blank lines between items are not stored, so they are not written back.
        if (ligne.empty())
            continue;

        TListeElementsQRB& liste = *c.elements;
        TtplBlocQRB* par = c.parent;
        switch (Genre(ligne)) {
        case GenreLigne::GroupeOuvert:
            // Group and floating container markers open no frame. What stands between them goes
            // into the same list as the markers, so the order of the list is what tells which
            // items they enclose.
            liste.push_back(std::make_unique<TGroupeCreationQRB>(true));
            break;
        case GenreLigne::GroupeFerme:
            liste.push_back(std::make_unique<TGroupeCreationQRB>(false));
            break;
        case GenreLigne::FlottantOuvert:
            liste.push_back(std::make_unique<TConteneurFlottantQRB>(true, &fichier, utf8));
            break;
        case GenreLigne::FlottantFerme:
            liste.push_back(std::make_unique<TConteneurFlottantQRB>(false));
            break;
        case GenreLigne::Commentaire: {
            const int n = CompteCommentaire(ligne);
            // Closed on its own line, the comment is stored at once; otherwise the frame keeps the
            // text and the depth for the lines to come.
            if (n <= 0) {
                liste.push_back(std::make_unique<TCommentaireQRB>(std::string(ligne), par));
                c.profondeur = 0;
            } else {
                c.commentaire = ligne;
                c.profondeur = n;
            }
            break;
        }
        case GenreLigne::Entree:
            liste.push_back(std::make_unique<TParametreType2QRB>(fichier, document, ligne, par, utf8));
            break;
        case GenreLigne::Parametre:
            // A line with neither a marker nor a "=" gives no item. The UTF-8 line goes along
            // whole, because the constructor looks for its own "=" and comment in it.
            if (const size_t e = ligne.find('='); e != std::string_view::npos)
                liste.push_back(std::make_unique<TParametreType1QRB>(ligne.substr(0, e), document, ligne.substr(e + 1),
                                                                     commentaire, par, ligneUTF8));
            break;
        case GenreLigne::Formulaire:
            liste.push_back(std::make_unique<TFormulaireQRB>(fichier, document, par, ligne, utf8));
            break;
        case GenreLigne::Bloc: {
            auto bloc = std::make_unique<TtplBlocQRB>(SansBornes(ligne), document, par);
            // Taken before the move, because the frame still needs the block. The push comes last,
            // since it may move the stack and leave `c` dangling.
            TtplBlocQRB* b = bloc.get();
            b->EnteteLue = ligne;
            liste.push_back(std::move(bloc));
            pile.push_back({&b->Enfants, b, "[/" + b->Nom, {}, 0});
            break;
        }
        }
    }
    // The text ended before the starting block was closed, which is the normal end at the top
    // level, where there is no closing line. The items read so far stay in the lists.
    return 0;
}
