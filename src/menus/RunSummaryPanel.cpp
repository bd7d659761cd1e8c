#include "menus/RunSummaryPanel.h"

#include "core/FontManager.h"
#include "core/LoadingState.h"
#include "core/RunSeed.h"
#include "core/UiText.h"
#include "menus/MainMenuState.h"
#include "menus/MenuGroups.h"
#include "menus/PreparedSets.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr float kWidth = 760.f;
constexpr float kLineHeight = 44.f;
constexpr float kButtonWidth = 300.f;
constexpr float kButtonHeight = 70.f;
constexpr float kButtonGap = 30.f;
const sf::Color kWords(208, 177, 31);
const sf::Color kWordsOutline(68, 53, 21);
const sf::Color kBack(5, 5, 10, 200);
const sf::Color kButton(41, 12, 14, 230);
const sf::Color kButtonHovered(113, 26, 26, 240);

void styleText(sf::Text& text, unsigned size)
{
    if (const sf::Font* font = FontManager::count() ? FontManager::getFont("Ironhelm") : nullptr)
        text.setFont(*font);
    text.setCharacterSize(size);
    text.setFillColor(kWords);
    text.setOutlineColor(kWordsOutline);
    text.setOutlineThickness(2.f);
}

std::string signedWhole(float value)
{
    const long whole = std::lround(value);
    return (whole > 0 ? "+" : "") + std::to_string(whole);
}
} // namespace

RunSummaryPanel::RunSummaryPanel(const RunRecord& record, float top) : record_(record)
{
    const std::vector<std::string> shown = lines(record, UiText::language());
    std::string joined;
    for (const std::string& line : shown)
        joined += (joined.empty() ? "" : "\n") + line;
    styleText(text_, 32);
    text_.setString(UiText::shown(joined));
    text_.setLineSpacing(kLineHeight / 40.f);

    const float textHeight = kLineHeight * static_cast<float>(shown.size());
    back_.setSize({kWidth, textHeight + 40.f});
    back_.setPosition(960.f - kWidth / 2.f, top);
    back_.setFillColor(kBack);
    text_.setPosition(960.f - kWidth / 2.f + 40.f, top + 16.f);

    const float buttonsTop = top + textHeight + 40.f + kButtonGap;
    const float rowWidth = 3.f * kButtonWidth + 2.f * kButtonGap;
    const UiText::Id words[] = {UiText::PLAY_AGAIN, UiText::SAME_SEED, UiText::MAIN_MENU};
    for (std::size_t i = 0; i < buttons_.size(); ++i)
    {
        sf::RectangleShape& box = buttons_[i];
        box.setSize({kButtonWidth, kButtonHeight});
        box.setPosition(960.f - rowWidth / 2.f + static_cast<float>(i) * (kButtonWidth + kButtonGap), buttonsTop);
        box.setFillColor(kButton);
        box.setOutlineColor(kWordsOutline);
        box.setOutlineThickness(3.f);
        sf::Text& label = labels_[i];
        styleText(label, 30);
        label.setString(UiText::shown(words[i]));
        const sf::FloatRect bounds = label.getLocalBounds();
        label.setOrigin(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
        label.setPosition(box.getPosition() + box.getSize() / 2.f);
    }
}

std::string RunSummaryPanel::clock(float seconds)
{
    const long total = std::max(0L, static_cast<long>(seconds));
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

std::vector<std::string> RunSummaryPanel::lines(const RunRecord& record, unsigned language)
{
    const auto words = [language](UiText::Id id) { return UiText::get(id, language); };
    return {
        words(UiText::SUMMARY_TIME) + clock(record.seconds),
        words(UiText::SUMMARY_FLOOR) + std::to_string(record.floor) + words(UiText::SUMMARY_ROOM) +
            std::to_string(record.room),
        words(UiText::SUMMARY_FELLED) + std::to_string(record.enemiesFelled),
        words(UiText::SUMMARY_REAPED) + std::to_string(record.soulsReaped),
        words(UiText::SUMMARY_SPARED) + std::to_string(record.soulsSpared),
        words(UiText::SUMMARY_GOLD) + std::to_string(record.gold),
        words(UiText::SUMMARY_KARMA) + signedWhole(record.karma),
        words(UiText::RUN_SEED) + std::to_string(record.seed),
    };
}

void RunSummaryPanel::draw(sf::RenderTarget& target)
{
    target.draw(back_);
    target.draw(text_);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
    {
        buttons_[i].setFillColor(static_cast<int>(i) == hovered_ ? kButtonHovered : kButton);
        target.draw(buttons_[i]);
        target.draw(labels_[i]);
    }
}

sf::FloatRect RunSummaryPanel::buttonBounds(Choice choice) const
{
    if (choice == NONE)
        return {};
    const sf::RectangleShape& box = buttons_[static_cast<std::size_t>(choice)];
    return {box.getPosition(), box.getSize()};
}

RunSummaryPanel::Choice RunSummaryPanel::choiceAt(sf::Vector2f point) const
{
    for (Choice choice : {PLAY_AGAIN, SAME_SEED, MAIN_MENU})
        if (buttonBounds(choice).contains(point))
            return choice;
    return NONE;
}

void RunSummaryPanel::choose(Choice choice) const
{
    switch (choice)
    {
    case SAME_SEED:
        RunSeed::replayNext(record_.seed);
        [[fallthrough]];
    case PLAY_AGAIN:
        MainMenuState::enterRun(PreparedSets::run());
        break;
    case MAIN_MENU:
        returnToMainMenu(MenuGroups::returnGroups(MenuGroups::mainMenu()));
        break;
    case NONE:
        break;
    }
}
