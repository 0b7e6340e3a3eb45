#pragma once
// Control arrays: elements share a name and are told apart by their index. Element 0 comes from the
// design; Load(i) makes element i as a copy of element 0 (hidden, as a new element starts), Unload(i)
// removes it. Reading an element that is not loaded raises 340; loading one that exists raises 360;
// design-time elements cannot be unloaded (362).

#include "platform/errors.h"
#include "platform/ui/control.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class Form;

class ControlArrayBase {
public:
    virtual ~ControlArrayBase() = default;
    // Drops every element (the window unloads).
    virtual void Reset() = 0;

protected:
    // Hands an element to its form for destruction after the current event.
    static void dispose(Form* form, std::unique_ptr<Control> element);
    [[noreturn]] static void raiseMissing(const QString& name, int index);
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    using Wire = std::function<void(T&, int)>;

    bool Exists(int index) const { return m_elements.count(index) != 0; }
    T& operator()(int index) const { return at(index); }
    T& operator[](int index) const { return at(index); }
    T& at(int index) const {
        const auto it = m_elements.find(index);
        if (it == m_elements.end()) raiseMissing(m_name, index);
        return *it->second;
    }

    void Load(int index) {
        if (Exists(index)) Raise(errAlreadyLoaded);
        if (m_elements.empty()) Raise(errControlArrayElement);
        const T& model = *m_elements.begin()->second; // the lowest design element
        auto element = std::make_unique<T>(model.Parent(), m_name);
        element->CopyPropertiesFrom(model);
        element->SetIndex(index);
        element->SetVisible(false);
        T& ref = *element;
        m_elements.emplace(index, std::move(element));
        if (m_wire) m_wire(ref, index);
    }

    void Unload(int index) {
        const auto it = m_elements.find(index);
        if (it == m_elements.end()) raiseMissing(m_name, index);
        if (m_design.count(index)) Raise(errCantUnloadDesignControl, QStringLiteral("Can't unload controls created at design time"));
        std::unique_ptr<Control> gone = std::move(it->second);
        m_elements.erase(it);
        gone->SetVisible(false);
        dispose(m_form, std::move(gone));
    }

    int Count() const { return static_cast<int>(m_elements.size()); }
    int LBound() const {
        if (m_elements.empty()) raiseMissing(m_name, 0);
        return m_elements.begin()->first;
    }
    int UBound() const {
        if (m_elements.empty()) raiseMissing(m_name, 0);
        return m_elements.rbegin()->first;
    }
    std::vector<int> Indices() const {
        std::vector<int> out;
        for (const auto& [i, _] : m_elements) out.push_back(i);
        return out;
    }
    const QString& Name() const { return m_name; }

    void Reset() override {
        for (auto& [i, e] : m_elements) dispose(m_form, std::move(e));
        m_elements.clear();
        m_design.clear();
    }

private:
    friend class Form;
    void init(Form* form, Container* parent, const QString& name, Wire wire) {
        m_form = form;
        m_parent = parent;
        m_name = name;
        m_wire = std::move(wire);
    }
    T& createDesignElement(int index) {
        auto element = std::make_unique<T>(m_parent, m_name);
        element->SetIndex(index);
        T& ref = *element;
        m_elements.emplace(index, std::move(element));
        m_design.insert({index, true});
        if (m_wire) m_wire(ref, index);
        return ref;
    }

    Form* m_form = nullptr;
    Container* m_parent = nullptr;
    QString m_name;
    Wire m_wire;
    std::map<int, std::unique_ptr<T>> m_elements;
    std::map<int, bool> m_design;
};

} // namespace platform
