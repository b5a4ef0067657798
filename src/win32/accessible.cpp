// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/accessible.h"

#include <oleacc.h>

#include <new>
#include <utility>

namespace kvarnely::win32 {

namespace {

// Answers a screen reader's request for a window by wrapping Windows' own accessible object in one
// that changes a few answers. accessibleObject gets the standard object, hands it with a copy of
// spoken to a SpokenAccessible, and turns that into the message's result. From then on the reader
// calls the wrapper: name, role, state and default action may be changed when isSelf finds that
// the window itself is meant, and other questions are forwarded. Lifetime goes by reference
// counts, so the wrapper may outlive the call that made it and keeps the standard object until its
// own last Release.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Windows' own object for a window, with its name and role replaced where spoken says so; every
// other question goes to Windows' object as it is.
class SpokenAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to standard without an AddRef of its own, so the caller
    // must not release it once this has run.
    SpokenAccessible(IAccessible* standard, HWND window, Spoken spoken)
        : standard_(standard), window_(window), spoken_(std::move(spoken)) {}
    ~SpokenAccessible() { standard_->Release(); }
    // A copy would release standard_ a second time in its destructor, so copying is ruled out.
    SpokenAccessible(const SpokenAccessible&) = delete;
    SpokenAccessible& operator=(const SpokenAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // These three must lead back to the wrapper, or a reader that asks for IAccessible again
        // would get Windows' object and lose the replaced answers.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
            IsEqualIID(iid, IID_IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // COM's rule is that a pointer handed out carries a reference, which the receiver
            // releases.
            AddRef();
            return S_OK;
        }
        // The children's enumeration and the window's handle come from Windows' object.
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because references_ no longer exists after delete this.
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, wrong);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (spoken_.name && isSelf(child)) {
            // The pointer is checked here because this branch writes through it; otherwise the
            // call is left to Windows' object. The string is a fresh BSTR that the caller frees.
            if (name == nullptr) {
                return E_INVALIDARG;
            }
            *name = SysAllocString(spoken_.name->c_str());
            return *name != nullptr ? S_OK : E_OUTOFMEMORY;
        }
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (spoken_.role && isSelf(child)) {
            if (role == nullptr) {
                return E_INVALIDARG;
            }
            // The caller's variant may hold anything, so it is initialised rather than cleared,
            // which could free a stray pointer.
            VariantInit(role);
            role->vt = VT_I4;
            role->lVal = *spoken_.role;
            return S_OK;
        }
        return standard_->get_accRole(child, role);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const HRESULT result = standard_->get_accState(child, state);
        // The bits are added only to a successful answer about the window itself that is a plain
        // number; in another kind of variant lVal would mean nothing.
        if (SUCCEEDED(result) && isSelf(child) && state->vt == VT_I4) {
            // The flags are added to what Windows reports, not put in its place: a focusable
            // window (0x100000) that is unavailable (0x1) gives 0x100001.
            state->lVal |= (spoken_.unavailable ? STATE_SYSTEM_UNAVAILABLE : 0) |
                           (spoken_.hidden ? STATE_SYSTEM_INVISIBLE : 0);
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    // Posted, not sent: the reader may ask from another thread, and the window may be gone by
    // the time the message would arrive, which then goes nowhere.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        // S_OK here means that the message was queued, not that the window has acted on it yet.
        if (spoken_.pressed && isSelf(child)) {
            return PostMessageW(window_, *spoken_.pressed, 0, 0) != 0 ? S_OK : E_FAIL;
        }
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Owned: the one reference taken over in the constructor and given back in the destructor.
    IAccessible* standard_;
    HWND window_;
    Spoken spoken_;
    // Starts at 1 for the creator's own reference, which accessibleObject gives back at its end.
    ULONG references_ = 1;
};

}  // namespace

LRESULT accessibleObject(HWND window, WPARAM wParam, LPARAM lParam, const Spoken& spoken) {
    // The object ids are negative 32-bit numbers, OBJID_CLIENT being -4. Narrowing to LONG makes
    // the comparison hold however the upper half of a 64-bit lParam is filled.
    const auto object = static_cast<LONG>(lParam);
    if (object != OBJID_CLIENT && object != OBJID_WINDOW) {
        return 0;
    }
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, object, IID_IAccessible,
                                         reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
        return 0;
    }
    // With nothrow a lack of memory comes back as null instead of an exception. The constructor
    // has not run then, so standard is still this function's to release.
    auto* answer = new (std::nothrow) SpokenAccessible(standard, window, spoken);
    if (answer == nullptr) {
        standard->Release();
        return 0;
    }
    const LRESULT result = LresultFromObject(IID_IAccessible, wParam, answer);
    // The result keeps its own reference for the reader, so the creator's is given back here; if
    // LresultFromObject failed, this deletes the wrapper.
    answer->Release();
    // A failure comes back as a negative error code, which is turned into the 0 that means no
    // answer.
    return result > 0 ? result : 0;
}

}  // namespace kvarnely::win32
