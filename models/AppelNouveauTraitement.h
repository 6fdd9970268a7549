#pragma once
// Making an existing screen call a processing step that a model script has just created: in the
// calling QRB a task (tpl_lien) that opens the new step and the button, image, menu entry or
// palette button that runs it; in the new step's QRB the caller recorded in its general block.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TFormulaireQRB;
class TStructureQRB;
class TtplBlocQRB;

// Kinds of call, in the order of the dialog's radio group.
enum class GenreAppel { Bouton = 0, Image = 1, Menu = 2, Palette = 3 };

// The screen QRB files of the dossier ("/"-separated, relative to system\config, sorted) that
// can call: all of them for a button or an image, those holding a tpl_menu (tpl_palette) block
// at the top level or directly in a top-level block for a menu (palette).
std::vector<std::string> FichiersAppelants(GenreAppel genre);

// A form that can receive the calling button or image, with its caption.
struct TFormulaireAppelant {
    std::string Libelle;
    TFormulaireQRB* Formulaire = nullptr;
};
// The main forms of the standard and fixed forms and the forms of their tabs, depth-first.
std::vector<TFormulaireAppelant> FormulairesAppelants(const TStructureQRB& doc);
// NomCle of each direct tpl_menu (Menu) or tpl_palette (Palette) child of each screen, in
// document order.
std::vector<std::string> ContenusAppelants(const TStructureQRB& doc, GenreAppel genre);
// The "Type" of the calling task from the new step's page kind and print flag; empty for others.
std::string TypeTacheAppel(int typePage, bool impression);

// What the user chose.
struct TCreationAppel {
    std::string NouveauQRB;   // relative path of the new step, as given
    std::string Code;         // its code name
    GenreAppel Genre = GenreAppel::Bouton;
    std::string Appelant;     // relative path of the calling file, as listed
    int Formulaire = 0;       // button, image: index in FormulairesAppelants of the calling file
    std::string Contenu;      // menu, palette: its name
};

// Finds or creates the task of a key in the current document (the task model's TrouveOuCreeLien
// with creation).
using TrouveOuCreeLienFn = std::function<TtplBlocQRB*(std::string_view cle)>;

// Writes the call: the new step's caller, the task and the zone, menu entry or palette button,
// and saves both files. The calling QRB is the current document, open on the design surface,
// while the call is made; the previous document is current again afterwards. False when the
// calling file cannot be read (or lies outside the dossier).
bool CreeAppel(const TCreationAppel& appel, const TrouveOuCreeLienFn& trouveOuCreeLien);
