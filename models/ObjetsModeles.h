#pragma once
// Object models: the model script offered for a newly drawn zone of its kind
// (Modeles\Systeme\Objets\<kind>\<model>\script.sys beside the program), and the application of
// a script's answers to the new zone.
#include <string>
#include <string_view>

class TDialoguesScript;
class TObjetADeplacer;
class TTableauZoneType;

// The kind folder of the zone's class ("Image", "Texte", "Coche", "Saisie", "Memo", "Combo"),
// empty for other zones.
std::string GenreObjet(const TTableauZoneType* zone);

// The script of the zone's kind below `repProgramme`: true with its path (one model, or the one
// chosen), true with an empty path when the user cancelled the chooser; false when there is no
// model, when the user chose the direct access to the properties, or when the chosen model has
// no script ("Fichier script : <%s> inexistant").
bool ChoisitScriptObjet(TDialoguesScript& dialogues, const std::string& repProgramme, std::string& script,
                        const TTableauZoneType* zone);

// Applies a value to the new zone according to the target, compared ignoring case: "[Id]",
// "[Image]", "[Texte]", "[Aide]", "[Combo]", "[Lien]"; the zone and its frame take the sizes
// that follow. Any other target, or one the zone's kind does not take, changes nothing.
void AppliqueParametreObjet(TTableauZoneType* zone, TObjetADeplacer* cadre, std::string_view cible,
                            const std::string& valeur);
