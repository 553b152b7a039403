// The demo's play scene, called when the player takes the detour: the
// statuses shown as bars and charts, a shop with two items, the owned items,
// a choice of three places on a map and the results reached on the way.
var hp = 140, mp = 141, luck = 142, str = 143, wis = 144, agi = 145, vit = 146
var gold = 150, potion = 151, sword = 152, place = 153, shopopen = 154, shopseen = 155
command printstatus
command shop
command printitem
command selectplace
command printresult
function setresult

hp = 80
mp = 45
luck = 60
str = 70
wis = 55
agi = 85
vit = 40
msg "寄り道をしましょう。まずはステータスです。"
printstatus()

gold = 50
shopopen = 1
msg "道具屋に寄ります。所持金は 50 です。"
shop()

// The shop wrote the points and the count: the script reads them, and the
// sword bought is result 1.
if sword == 1 && gold == 20 {
  setresult(1)
  msg "つるぎを買って、残りは 20 です。持ち物で確かめます。"
} else {
  msg "持ち物を確かめます。"
}
printitem()

msg "さて、どこへ行きましょうか。"
selectplace()
if place == 1 {
  msg "町へ向かいます。"
} elif place == 2 {
  msg "城へ向かいます。"
} elif place == 3 {
  setresult(2)
  msg "森へ向かいます。木々の間を抜けて行きましょう。"
}

// The results reached on the way, announced as new ones.
msg "ここまでの実績を見てみましょう。"
printresult()
end
