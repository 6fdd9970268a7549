#pragma once
// The plug-in an agenda runs after an event is dragged and dropped: its file under the dossier's
// plug-in folder, with the new, choose and open actions.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;

class TFenPluginAgenda : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `valeurPlugin`: the plug-in's path relative to the plug-in folder, "/" separators; read now,
    // written at OK. `table`: the agenda's table, whose fields the source editor lists.
    // `repDossier`: the dossier folder (the open dossier's when empty).
    TFenPluginAgenda(QWidget* proprietaire, std::string* valeurPlugin, const std::string& table,
                     std::string repDossier = {});

    std::vector<std::string> ChampsTable;

protected:
    bool ValideOk() override;

private:
    std::string* valeurPlugin_;
    std::string repDossier_;

    // The controls, each named after its field.
    QLineEdit* edtFichierPHP;
    QPushButton* btnNouveauPHP;
    QPushButton* btnAccesSources;
    QPushButton* btnSelectionPHP;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
