/*
 * Gives the table's small components, from bullets to markers, the names they are known by.
 * Members are entered either as `Field` or as `State`, and the latter holds what belongs to one
 * use of an object, such as its spawn handle or locked fish.
 */
#include "fishing/table/objects/bullet_node.h"
#include "fishing/table/objects/fish_mask.h"
#include "fishing/table/objects/markers.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeTableObjects() {
    // Covers only part of the class: the ids and the present leg of the flight, such as `srcPoint`
    // and `moveDir`, have no entry.
    Describe<BulletNode, Component>("BulletNode")
        .Field("cachedTrans", &BulletNode::cachedTrans)
        .Field("_marsFirePoint", &BulletNode::_marsFirePoint)
        .Field("_turretFirePoint", &BulletNode::_turretFirePoint)
        .Field("bulletSpeed", &BulletNode::bulletSpeed)
        .Field("dirDefault", &BulletNode::dirDefault)
        .Field("DiscardSpawnHandle", &BulletNode::DiscardSpawnHandle)
        .State("fishNode", &BulletNode::fishNode)
        .State("spawnHandle", &BulletNode::spawnHandle);
    Describe<BulletNet, Component>("BulletNet")
        .Field("DiscardSpawnHandle", &BulletNet::DiscardSpawnHandle)
        .State("spawnHandle", &BulletNet::spawnHandle);
    // Has no members to enter, so the type's name is all there is to describe.
    Describe<BulletRandomRotate, Component>("BulletRandomRotate");
    Describe<FishMask, Component>("FishMask").Field("target1", &FishMask::target1).Field("target2", &FishMask::target2);
    Describe<GameEffectPositionNode, Component>("GameEffectPositionNode");
    Describe<WingProperty, Component>("WingProperty").Field("showTime", &WingProperty::showTime);
}

// The unnamed namespace keeps this constant apart from those of the same name in other bindings
// files.
const Bindings kBindings(DescribeTableObjects);

}  // namespace
}  // namespace Fish
