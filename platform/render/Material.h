#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace engine::render {

class Texture;

// A shader by name and the values of its properties, by name or by id (Shader::PropertyToID).
// Materials are assets shared by pointer; Destroy ends one at once, after which every call is a
// no-op answering defaults.
class Material {
public:
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    // A copy with the same name, shader, properties and keywords.
    static std::shared_ptr<Material> Copy(const Material& source);

    ~Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    void Destroy();
    bool destroyed() const { return !life_->alive; }
    // Liveness shared with whatever tracks this material (tweens on it, for one).
    std::shared_ptr<const engine::detail::Liveness> liveness() const { return life_; }

    const std::string& name() const { return name_; }
    void SetName(std::string_view name);
    const std::string& shaderName() const { return shaderName_; }
    void SetShader(std::string_view shaderName);
    void CopyPropertiesFrom(const Material& other);

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // Ints are kept as floats, as shaders see them.
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    // Colours and vectors share one store.
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    void SetTextureOffset(int id, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureOffset(int id) const;
    // Default (1, 1).
    void SetTextureScale(std::string_view name, const Vector2& scale);
    void SetTextureScale(int id, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureScale(int id) const;

    // Arrays keep the length of their first set; later sets fill at most that many entries.
    void SetFloatArray(std::string_view name, const std::vector<float>& values);
    void SetFloatArray(int id, const std::vector<float>& values);
    std::vector<float> GetFloatArray(std::string_view name) const;
    std::vector<float> GetFloatArray(int id) const;
    void SetVectorArray(std::string_view name, const std::vector<Vector4>& values);
    void SetVectorArray(int id, const std::vector<Vector4>& values);
    std::vector<Vector4> GetVectorArray(std::string_view name) const;
    std::vector<Vector4> GetVectorArray(int id) const;

    // "_Color", "_MainTex" and its offset and scale.
    Color color() const { return GetColor(kColorId()); }
    void SetColor(const Color& value) { SetColor(kColorId(), value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexId(), std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexId()); }
    void SetMainTextureOffset(const Vector2& v) { SetTextureOffset(kMainTexId(), v); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexId()); }
    void SetMainTextureScale(const Vector2& v) { SetTextureScale(kMainTexId(), v); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    static int kColorId();
    static int kMainTexId();

private:
    Material();
    bool Usable() const { return life_->alive; }

    std::shared_ptr<engine::detail::Liveness> life_;
    std::string name_;
    std::string shaderName_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, std::shared_ptr<Texture>> textures_;
    std::unordered_map<int, Vector2> offsets_;
    std::unordered_map<int, Vector2> scales_;
    std::unordered_map<int, std::vector<float>> floatArrays_;
    std::unordered_map<int, std::vector<Vector4>> vectorArrays_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine::render
