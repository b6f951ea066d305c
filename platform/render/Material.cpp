/*
 * Keeps a material's property values in one map per kind, keyed by integer id. The overloads that
 * take a name turn it into an id and hand over to the id overloads, which is where the liveness
 * flag is tested. Reads of an unset id give a fallback, and so do reads after the material is
 * destroyed. Colours go through the vector store and ints through the float store, so those pairs
 * overwrite each other under the same id.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace engine::render {

namespace {

int Id(std::string_view name) { return Shader::PropertyToID(name); }

// Returns a copy of the stored value or of the fallback. A plain lookup adds no entry, which
// matters because HasProperty counts entries.
template <class Map, class T>
T Find(const Map& map, int id, const T& fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

// The first set fixes the length and later ones overwrite from the front. After a first set of 4
// values, a set of 2 changes entries 0 and 1 and leaves 2 and 3 alone, while a set of 6 writes its
// first 4 and drops the rest.
template <class T>
void SetArray(std::unordered_map<int, std::vector<T>>& arrays, int id, const std::vector<T>& values) {
    auto it = arrays.find(id);
    if (it == arrays.end()) {
        arrays.emplace(id, values);
        return;
    }
    const std::size_t n = std::min(values.size(), it->second.size());
    std::copy(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n), it->second.begin());
}

}  // namespace

// The id is looked up on the first call and kept, so later calls skip the name lookup.
int Material::kColorId() {
    static const int id = Id("_Color");
    return id;
}

int Material::kMainTexId() {
    static const int id = Id("_MainTex");
    return id;
}

Material::Material() : life_(std::make_shared<engine::detail::Liveness>()) {}

// Whoever still holds the shared liveness object sees the flag drop, even though the material's
// own memory is going away.
Material::~Material() { life_->alive = false; }

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    // The constructor is private, which std::make_shared can't reach, so the object is created
    // with new inside a member.
    std::shared_ptr<Material> m(new Material());
    m->shaderName_ = std::string(shaderName);
    return m;
}

std::shared_ptr<Material> Material::Copy(const Material& source) {
    std::shared_ptr<Material> m(new Material());
    m->name_ = source.name_;
    m->shaderName_ = source.shaderName_;
    // Does nothing when the source is destroyed; the name and shader name above are copied either
    // way.
    m->CopyPropertiesFrom(source);
    // A copy of a destroyed material is born destroyed, so callers get a non-null pointer whose
    // property reads give defaults.
    if (!source.Usable()) m->life_->alive = false;
    return m;
}

void Material::Destroy() {
    life_->alive = false;
    // Lets go of the textures now instead of when the last holder of the material does. The other
    // maps keep their contents, but the property getters test Usable() before reading them.
    textures_.clear();
}

void Material::SetName(std::string_view name) {
    if (Usable()) name_ = std::string(name);
}

void Material::SetShader(std::string_view shaderName) {
    if (Usable()) shaderName_ = std::string(shaderName);
}

// Replaces each map whole, so properties set here but absent from the other material are gone
// afterwards, and array lengths become those of the source. Name and shader stay as they were.
// Textures are shared, not duplicated.
void Material::CopyPropertiesFrom(const Material& other) {
    if (!Usable() || !other.Usable()) return;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    offsets_ = other.offsets_;
    scales_ = other.scales_;
    floatArrays_ = other.floatArrays_;
    vectorArrays_ = other.vectorArrays_;
    keywords_ = other.keywords_;
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Id(name)); }
// Tells whether a value has been stored under the id, not whether the shader declares it. A stored
// 0 or a null texture counts as present.
bool Material::HasProperty(int id) const {
    if (!Usable()) return false;
    return floats_.count(id) || vectors_.count(id) || textures_.count(id) || offsets_.count(id) || scales_.count(id) ||
           floatArrays_.count(id) || vectorArrays_.count(id);
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Id(name), value); }
void Material::SetFloat(int id, float value) {
    if (Usable()) floats_[id] = value;
}
float Material::GetFloat(std::string_view name) const { return GetFloat(Id(name)); }
float Material::GetFloat(int id) const { return Usable() ? Find(floats_, id, 0.0f) : 0.0f; }

void Material::SetInt(std::string_view name, int value) { SetInt(Id(name), value); }
// A float holds integers exactly up to 16777216; beyond that neighbours merge, so 16777217 reads
// back as 16777216.
void Material::SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
int Material::GetInt(std::string_view name) const { return GetInt(Id(name)); }
// The cast cuts toward zero: a float property of 2.7 reads as 2 and -2.7 as -2.
int Material::GetInt(int id) const { return static_cast<int>(GetFloat(id)); }

void Material::SetVector(std::string_view name, const Vector4& value) { SetVector(Id(name), value); }
void Material::SetVector(int id, const Vector4& value) {
    if (Usable()) vectors_[id] = value;
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Id(name)); }
Vector4 Material::GetVector(int id) const { return Usable() ? Find(vectors_, id, Vector4(0.0f)) : Vector4(0.0f); }

void Material::SetColor(std::string_view name, const Color& value) { SetColor(Id(name), value); }
// Channels map r, g, b, a to x, y, z, w with no colour space conversion, and GetColor reverses the
// same order.
void Material::SetColor(int id, const Color& value) { SetVector(id, Vector4(value.r, value.g, value.b, value.a)); }
Color Material::GetColor(std::string_view name) const { return GetColor(Id(name)); }
Color Material::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return Color(v.x, v.y, v.z, v.w);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { SetTexture(Id(name), std::move(texture)); }
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    if (Usable()) textures_[id] = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return GetTexture(Id(name)); }
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    // Null means unset, set to null or destroyed; HasProperty tells the first two apart.
    return Usable() ? Find(textures_, id, std::shared_ptr<Texture>()) : nullptr;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) { SetTextureOffset(Id(name), offset); }
void Material::SetTextureOffset(int id, const Vector2& offset) {
    if (Usable()) offsets_[id] = offset;
}
Vector2 Material::GetTextureOffset(std::string_view name) const { return GetTextureOffset(Id(name)); }
Vector2 Material::GetTextureOffset(int id) const {
    return Usable() ? Find(offsets_, id, Vector2(0.0f)) : Vector2(0.0f);
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) { SetTextureScale(Id(name), scale); }
void Material::SetTextureScale(int id, const Vector2& scale) {
    if (Usable()) scales_[id] = scale;
}
Vector2 Material::GetTextureScale(std::string_view name) const { return GetTextureScale(Id(name)); }
Vector2 Material::GetTextureScale(int id) const {
    // The fallback is 1 rather than 0, so an unset scale leaves texture coordinates as they are.
    return Usable() ? Find(scales_, id, Vector2(1.0f)) : Vector2(1.0f);
}

void Material::SetFloatArray(std::string_view name, const std::vector<float>& values) { SetFloatArray(Id(name), values); }
void Material::SetFloatArray(int id, const std::vector<float>& values) {
    if (Usable()) SetArray(floatArrays_, id, values);
}
std::vector<float> Material::GetFloatArray(std::string_view name) const { return GetFloatArray(Id(name)); }
std::vector<float> Material::GetFloatArray(int id) const {
    return Usable() ? Find(floatArrays_, id, std::vector<float>()) : std::vector<float>();
}

void Material::SetVectorArray(std::string_view name, const std::vector<Vector4>& values) {
    SetVectorArray(Id(name), values);
}
void Material::SetVectorArray(int id, const std::vector<Vector4>& values) {
    if (Usable()) SetArray(vectorArrays_, id, values);
}
std::vector<Vector4> Material::GetVectorArray(std::string_view name) const { return GetVectorArray(Id(name)); }
std::vector<Vector4> Material::GetVectorArray(int id) const {
    return Usable() ? Find(vectorArrays_, id, std::vector<Vector4>()) : std::vector<Vector4>();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (Usable()) keywords_.insert(std::string(keyword));
}
void Material::DisableKeyword(std::string_view keyword) {
    if (!Usable()) return;
    // The set's transparent comparison lets it search by string_view without building a string.
    // Erasing goes through the iterator, and an absent keyword is simply ignored.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return Usable() && keywords_.find(keyword) != keywords_.end();
}

}  // namespace engine::render
