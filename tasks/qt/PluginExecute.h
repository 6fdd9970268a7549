#pragma once
// The plug-in choice of the document tasks: the box "Exécuter un plugin php au retour de
// Vantortool-drive", the path edit and the "Sélection PHP" button, which follow the box. The
// path is shown whole and stored below the dossier's plug-in folder (tasks/PluginsLiens.h).
#include <QWidget>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TPluginExecute : public QWidget {
    Q_OBJECT
public:
    explicit TPluginExecute(QWidget* parent);

    // A non-empty stored value checks the box and shows the path.
    void Charge(const std::string& stocke);
    // The value to store: "" unless the box is checked and the path is not empty.
    std::string Stocke() const;

private:
    QCheckBox* cacPluginExecute = nullptr;
    QLineEdit* edtPluginExecute = nullptr;
    QPushButton* btnSelectionPHP = nullptr;

    void AppliqueAffichage();
    void btnSelectionPHPClick();
};
