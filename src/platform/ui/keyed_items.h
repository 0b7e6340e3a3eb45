#pragma once
// The lookups every keyed collection of the controls shares (tabs, tool bar buttons and images,
// list columns and items): by 1-based position, by key, and the check that a new key is free.

#include "platform/errors.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::keyed {

// Out of range raises 35600.
template <class T>
T& At(const std::vector<std::unique_ptr<T>>& items, int index) {
    if (index < 1 || index > int(items.size())) Raise(errIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return *items[index - 1];
}

// An unknown (or empty) key raises 35601.
template <class T>
T& ByKey(const std::vector<std::unique_ptr<T>>& items, const QString& key) {
    if (!key.isEmpty())
        for (const auto& item : items)
            if (item->Key() == key) return *item;
    Raise(errElementNotFound, QStringLiteral("Element not found"));
}

// A key already used raises 35602; the empty key may repeat.
template <class T>
void RequireFreeKey(const std::vector<std::unique_ptr<T>>& items, const QString& key) {
    if (key.isEmpty()) return;
    for (const auto& item : items)
        if (item->Key() == key) Raise(errKeyNotUnique, QStringLiteral("Key is not unique in collection"));
}

} // namespace platform::keyed
