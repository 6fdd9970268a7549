#pragma once
// The three actions on a plug-in file field, shared by the external-PHP task editor and the
// agenda plug-in dialog: new plug-in from a model, choose an existing one, open it in the source
// editor.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "inspector/ObjetSaisie.h"

class QLineEdit;
class QPushButton;
class QWidget;

struct TActionsPlugin {
    QWidget* Proprietaire = nullptr;
    QLineEdit* Champ = nullptr;              // full path of the plug-in file
    std::string RepDossier;                  // the dossier folder
    std::string ModeleImpose;                // a fixed model's file name; empty: the chooser runs
    std::string NomPropose = "Nouveau fichier.php";
    bool DepuisChamp = false;                // the new file's wizard starts on the field's folder
    // The zones given to the source editor, read when it opens.
    std::function<std::vector<std::string>()> Zones;
    const TListeObjetsSaisie* Objets = nullptr;

    void Nouveau() const;
    void Selection() const;
    void Ouvre() const;
};

// A button of the plug-in dialogs: its object name, caption and hint.
QPushButton* BoutonPlugin(const char* nom, std::string_view texte, std::string_view bulle);
