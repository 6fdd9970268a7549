#pragma once
// The system colour dialog of the colour and font dialogs, as an installed service
// (platform/Services.h) so that tests answer in its place; and the colour swatch they show.
#include <QFrame>
#include <cstdint>
#include <optional>

class QWidget;

class TDialogueCouleurSysteme {
public:
    virtual ~TDialogueCouleurSysteme() = default;
    // Opens the system colour dialog on `couleur` (red in the low byte); the colour chosen, or
    // nothing when it was cancelled.
    virtual std::optional<std::int32_t> Choisit(QWidget* proprietaire, std::int32_t couleur);
};

// A panel filled with one colour.
class TPastilleCouleur : public QFrame {
    Q_OBJECT
public:
    explicit TPastilleCouleur(QWidget* parent = nullptr);
    std::int32_t Couleur() const { return couleur_; }
    void FixeCouleur(std::int32_t couleur);

private:
    std::int32_t couleur_ = 0;
};
